/*
 * Tests the capped reader against regular files, a kernel file whose reported size is wrong, and
 * things that are not regular files. The last group would hang or never end if the reader opened
 * or read them like ordinary files.
 */
#include "engine/storage/FileText.h"

#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(FileText, ARegularFileIsReadWholeUpToTheCap) {
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "text";
    // The file is 100 + 1 + 17 = 118 bytes; the zero byte in the middle shows that the content is
    // not treated as a C string. A cap of 118 accepts it and 117 refuses it.
    std::ofstream(file, std::ios::binary) << std::string(100, 'a') << '\0' << "after a zero byte";
    const std::size_t size = fs::file_size(file);

    EXPECT_EQ(ReadFileText(file, size).text, std::string(100, 'a') + '\0' + "after a zero byte");
    const FileText over = ReadFileText(file, size - 1);
    EXPECT_EQ(over.text, std::nullopt);
    EXPECT_EQ(over.error, FileTextError::kTooLarge);

    std::ofstream(file, std::ios::binary | std::ios::trunc);
    // An empty file gives an empty text, not a missing one, even with a cap of 0.
    EXPECT_EQ(ReadFileText(file, 0).text, "");
}

TEST(FileText, AFileLongerThanItsReportedSizeIsStillHeldToTheCap) {
    // The kernel reports a size of 0 for this file and gives several lines.
    const fs::path file = "/proc/self/status";
    ASSERT_EQ(fs::file_size(file), 0u);
    const std::optional<std::string> whole = ReadFileText(file, kSmallFileMaxBytes).text;
    ASSERT_TRUE(whole);
    EXPECT_NE(whole->find("Name:"), std::string::npos);
    // The reported size of 0 passes the first size check, so the refusal has to come from counting
    // the bytes read.
    EXPECT_EQ(ReadFileText(file, 8).error, FileTextError::kTooLarge);
}

TEST(FileText, WhatIsNotARegularFileIsRefusedWithoutBeingRead) {
    TemporaryFolder folder;
    struct Case {
        const char* name;
        // A function rather than a path, so that the FIFO and the link are made only when their
        // case runs.
        std::function<fs::path()> make;
        FileTextError error;
    };
    const Case cases[] = {
        {"a missing file", [&] { return folder.Path() / "missing"; }, FileTextError::kMissing},
        {"a folder", [&] { return folder.Path(); }, FileTextError::kNotRegularFile},
        {"a FIFO with no writer",
         [&] {
             // A blocking open for reading would wait here for a writer that never comes.
             const fs::path fifo = folder.Path() / "fifo";
             if (::mkfifo(fifo.c_str(), 0600) != 0) ADD_FAILURE() << "no FIFO";
             return fifo;
         },
         FileTextError::kNotRegularFile},
        {"an endless device", [] { return fs::path("/dev/zero"); }, FileTextError::kNotRegularFile},
        {"a link to an endless device",
         [&] {
             // Opening follows the link, so the type check sees the device behind it.
             fs::create_symlink("/dev/zero", folder.Path() / "zero");
             return folder.Path() / "zero";
         },
         FileTextError::kNotRegularFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileText read = ReadFileText(c.make(), kSmallFileMaxBytes);
        EXPECT_EQ(read.text, std::nullopt);
        EXPECT_EQ(read.error, c.error);
    }
}

} // namespace
} // namespace engine
