/*
 * Runs DeviceIdentifier against real temporary folders: a fresh one, one holding malformed text,
 * and ones where something other than a regular file sits at the identifier's path. Making a
 * second object on the same folder is how the tests tell a kept identifier from one drawn anew.
 */
#include "engine/device/DeviceIdentifier.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/FileText.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsIdentifier(const std::string& text) { return std::regex_match(text, std::regex("[0-9a-f]{32}")); }

TEST(DeviceIdentifier, IsDrawnOnceAndKeptInTheDataFolder) {
    TemporaryFolder root;
    const DataFolder folder(root.Path() / "ronda");
    const std::string first = DeviceIdentifier(folder).Get();
    EXPECT_TRUE(IsIdentifier(first)) << first;
    EXPECT_EQ(DeviceIdentifier(folder).Get(), first);
    // The file holds 33 bytes: the 32 digits and the newline that reading strips again.
    EXPECT_EQ(ReadFileText(folder.File(DeviceIdentifier::kFileName), kSmallFileMaxBytes).text, first + "\n");
    struct stat status {};
    ASSERT_EQ(::stat(folder.File(DeviceIdentifier::kFileName).c_str(), &status), 0);
    // The mask leaves the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    TemporaryFolder otherRoot;
    EXPECT_NE(DeviceIdentifier(DataFolder(otherRoot.Path())).Get(), first);
}

TEST(DeviceIdentifier, AMalformedKeptIdentifierIsReplaced) {
    TemporaryFolder root;
    const DataFolder folder(root.Path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the identifier is read.
    std::ofstream(folder.File(DeviceIdentifier::kFileName)) << "not an identifier";
    LogCapture log;
    const std::string replaced = DeviceIdentifier(folder).Get();
    EXPECT_TRUE(IsIdentifier(replaced));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "malformed"));
    // Equal again only if the replacement was written back, not merely held in memory.
    EXPECT_EQ(DeviceIdentifier(folder).Get(), replaced);
}

// Nothing can be kept in the folder's place, so each object draws its own;
// one object still answers the same identifier for the whole run.
TEST(DeviceIdentifier, WhatIsNotARegularFileInItsPlaceIsLeftAloneAndTheIdentifierHoldsForTheRun) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         fs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder root;
        const DataFolder folder(root.Path());
        const fs::path file = folder.File(DeviceIdentifier::kFileName);
        // An ASSERT inside make returns from that lambda alone; the loop body goes on after it.
        c.make(file);

        LogCapture log;
        const DeviceIdentifier identifier(folder);
        EXPECT_TRUE(IsIdentifier(identifier.Get())) << identifier.Get();
        EXPECT_EQ(identifier.Get(), identifier.Get());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "unreadable (not a regular file)"));
        EXPECT_EQ(log.Count(LogLevel::Error, "The device identifier is not kept"), 1);
        // status follows links, so the third case reports the type of /dev/zero itself. A write
        // that replaced the link would show a regular file here.
        EXPECT_EQ(fs::status(file).type(), c.type);
    }
}

} // namespace
} // namespace engine
