#include "engine/device/DeviceIdentifier.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/FileText.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sys/stat.h>

namespace engine {
namespace {

TEST(DeviceIdentifier, IsDrawnOnceAndKeptInTheDataFolder) {
    TemporaryFolder root;
    const DataFolder folder(root.Path() / "ronda");
    const std::string first = DeviceIdentifier::Get(folder);
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(DeviceIdentifier::Get(folder), first);
    EXPECT_EQ(ReadFileText(folder.File(DeviceIdentifier::kFileName)), first + "\n");
    struct stat status {};
    ASSERT_EQ(::stat(folder.File(DeviceIdentifier::kFileName).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    TemporaryFolder otherRoot;
    EXPECT_NE(DeviceIdentifier::Get(DataFolder(otherRoot.Path())), first);
}

TEST(DeviceIdentifier, AMalformedKeptIdentifierIsReplaced) {
    TemporaryFolder root;
    const DataFolder folder(root.Path());
    std::ofstream(folder.File(DeviceIdentifier::kFileName)) << "not an identifier";
    LogCapture log;
    const std::string replaced = DeviceIdentifier::Get(folder);
    EXPECT_TRUE(std::regex_match(replaced, std::regex("[0-9a-f]{32}")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "malformed"));
    EXPECT_EQ(DeviceIdentifier::Get(folder), replaced);
}

} // namespace
} // namespace engine
