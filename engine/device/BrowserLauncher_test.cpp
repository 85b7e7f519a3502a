/*
 * Checks which links the launcher accepts, what it logs on a refusal and how it starts programs.
 * The fixture replaces the spawner with one that notes its arguments and returns a chosen result,
 * so its tests start no browser. LogCapture collects the log lines that the refusal and failure
 * tests compare. The last test leaves the fixture out and starts a real process.
 */
#include "engine/device/BrowserLauncher.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class BrowserLauncherTest : public ::testing::Test {
protected:
    std::vector<std::vector<std::string>> spawned_;
    bool spawnSucceeds_ = true;
    // Reads spawnSucceeds_ at call time, so a test can change the result after the launcher is
    // built.
    BrowserLauncher launcher_{[this](const std::vector<std::string>& arguments) {
        spawned_.push_back(arguments);
        return spawnSucceeds_;
    }};
};

TEST_F(BrowserLauncherTest, OpensAnHttpsLinkAsOneArgumentOfXdgOpen) {
    // The quotes, $ and parentheses would mean something to a shell; here they must arrive
    // unchanged.
    const std::string link = "https://example.org/terminosycondiciones?lang=es&x=%20'$(id)'";
    EXPECT_TRUE(launcher_.Open(link));
    ASSERT_EQ(spawned_.size(), 1u);
    EXPECT_EQ(spawned_[0], (std::vector<std::string>{"xdg-open", link}));
    EXPECT_TRUE(launcher_.Open("HTTPS://example.org/privacidad"));
}

TEST_F(BrowserLauncherTest, RefusesEveryOtherLinkWithAWarningThatNamesOnlyTheScheme) {
    // Covers other schemes, a missing host, characters a link may not hold and text with no scheme
    // at all.
    const char* refused[] = {
        "http://example.org/",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.org",
        "-https://example.org",
        "https://",
        "https:///etc/passwd",
        "https://example.org/a b",
        "https://example.org/\n--help",
        "https://example.org/\"quoted\"",
        "https://example.org/`id`",
        "https://exámple.org/",
        "example.org",
        "",
    };
    for (const char* link : refused) {
        SCOPED_TRACE(link);
        // A new capture for each link, so the count of 1 below belongs to that link alone.
        LogCapture log;
        EXPECT_FALSE(launcher_.Open(link));
        ASSERT_EQ(log.Count(LogLevel::Warning, "Refused to open a link"), 1);
    }
    EXPECT_TRUE(spawned_.empty());
    LogCapture log;
    // The query must stay out of the log, while the scheme may appear.
    launcher_.Open("http://example.org/?token=secret");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "scheme \"http\""));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "secret"));
}

TEST_F(BrowserLauncherTest, RefusalLineNamesTheSchemeOnlyWhenItIsAWellFormedSchemeName) {
    struct Case {
        std::string link;
        std::string scheme; // as logged
    };
    // The pair of 16 and 17 letters marks the length limit. The rows with a line break or an
    // escape character would alter the log if they were copied into it.
    const Case cases[] = {
        {"http://example.org/?token=secret", "http"},
        {"FILE:///etc/passwd", "file"},
        {"ms-settings:privacy", "ms-settings"},
        {"a1+b.c-d:x", "a1+b.c-d"},
        {"abcdefghijklmnop:x", "abcdefghijklmnop"},
        {"abcdefghijklmnopq:x", "none"},
        {"token=s3cr3t:x", "none"},
        {"x\n[error] fake:y", "none"},
        {"\x1b[31mred:x", "none"},
        {"1abc:x", "none"},
        {"+abc:x", "none"},
        {"sch eme:x", "none"},
        {"sch\xc3\xa9me:x", "none"},
        {":x", "none"},
        {"example.org", "none"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.link);
        LogCapture log;
        EXPECT_FALSE(launcher_.Open(refused.link));
        // Compares all the captured lines, so an extra line or any other part of the link fails
        // the test.
        EXPECT_EQ(log.Lines(), (std::vector<LogLine>{
                                   {LogLevel::Warning, "Refused to open a link that is not a plain https link (scheme \"" +
                                                           refused.scheme + "\")"}}));
    }
    EXPECT_TRUE(spawned_.empty());
}

TEST_F(BrowserLauncherTest, AFailedStartIsReported) {
    // The link itself is acceptable, so the false result comes from the spawner.
    spawnSucceeds_ = false;
    LogCapture log;
    EXPECT_FALSE(launcher_.Open("https://example.org/"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "xdg-open"));
}

TEST(BrowserLauncherSpawn, StartsAProgramFromPathAndFailsForAMissingOne) {
    // "true" is a standard program that ignores its arguments and exits at once.
    EXPECT_TRUE(BrowserLauncher::SpawnDetached({"true", "https://example.org/"}));
    EXPECT_FALSE(BrowserLauncher::SpawnDetached({"ronda-no-such-program"}));
    // An empty list has no program name and is refused before any start.
    EXPECT_FALSE(BrowserLauncher::SpawnDetached({}));
}

} // namespace
} // namespace engine
