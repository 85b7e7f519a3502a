/*
 * Checks the log through what a LogCapture records and, once, through stderr itself. The cases
 * cover levels and order, the lifetime of a capture, the escaping of control bytes and writing
 * from several threads. Captures attach to the one program-wide log, so each test makes its own.
 */
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogCapture, RecordsEachLineWithItsLevelInOrder) {
    LogCapture capture;
    Log::Info("board loaded");
    Log::Warning("no sound device");
    Log::Error("prefs.json is corrupt");
    const std::vector<LogLine> expected{{LogLevel::Info, "board loaded"},
                                        {LogLevel::Warning, "no sound device"},
                                        {LogLevel::Error, "prefs.json is corrupt"}};
    EXPECT_EQ(capture.Lines(), expected);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "corrupt"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "corrupt"));
}

TEST(LogCapture, SeesOnlyLinesWrittenWhileItLives) {
    Log::Info("before");
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("both");
        // The inner capture has seen "both"; the outer one will also count "outer only", which
        // makes 2.
        EXPECT_EQ(inner.Count(LogLevel::Info), 1);
    }
    Log::Info("outer only");
    EXPECT_EQ(outer.Count(LogLevel::Info), 2);
    EXPECT_FALSE(outer.Contains(LogLevel::Info, "before"));
    outer.Clear();
    EXPECT_TRUE(outer.Lines().empty());
}

TEST(Log, WritesControlBytesAsEscapesSoNoTextCanForgeALineOrDriveTheTerminal) {
    struct Case {
        std::string message;
        std::string written;
    };
    // The cases sit on the edges of the escaped range: 0x1f and 0x7f are escaped, while space, "~"
    // and the UTF-8 bytes of "Ñ" pass unchanged. The string with a NUL needs its length of 7, or
    // it would end at "nul".
    const Case cases[] = {
        {"HTTP/1.1 200 \x1b[2J\x1b]0;owned\x07", "HTTP/1.1 200 \\x1b[2J\\x1b]0;owned\\x07"},
        {"name\n[error] forged line", "name\\x0a[error] forged line"},
        {"a\rb\tc\x7f", "a\\x0db\\x09c\\x7f"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1f \x20~ Ñandú", "\\x1f  ~ Ñandú"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        Log::Warning(c.message);
        EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Warning, c.written}}));
    }
}

TEST(Log, WritesEscapedLinesToStandardError) {
    ::testing::internal::CaptureStderr();
    Log::Error("bad\x1b[31m\nline");
    // The newline inside the message becomes \x0a, so the one real line break is the log's own at
    // the end.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] bad\\x1b[31m\\x0aline\n");
}

TEST(LogCapture, TakesLinesFromOtherThreads) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) Log::Warning("worker");
        });
    // Joined before counting: 4 threads of 50 lines make 200, in whatever order they came.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(capture.Count(LogLevel::Warning, "worker"), 200);
}

} // namespace
} // namespace engine
