/*
 * Checks the choice of the data folder under different environments, then its creation and mode on
 * a real file system inside a temporary root.
 */
#include "engine/storage/DataFolder.h"

#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
    std::map<std::string, std::string> environment;
    fs::path expected;
};

TEST(DataFolder, UserFolderFollowsTheEnvironment) {
    // The cases show the precedence: an absolute XDG_DATA_HOME wins over HOME, while an unset,
    // empty or relative one falls back to ".local/share" under HOME.
    const FolderCase cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ana"}}, "/data/ronda"},
        {{{"HOME", "/home/ana"}}, "/home/ana/.local/share/ronda"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/ronda"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/ronda"},
    };
    for (const FolderCase& c : cases) {
        // The returned pointers lead into the case's own map, which outlives the call.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DataFolder::UserFolder("ronda", lookup), c.expected);
    }
    EXPECT_THROW(DataFolder::UserFolder("ronda", [](const char*) -> const char* { return nullptr; }),
                 std::runtime_error);
}

TEST(DataFolder, CreatesTheFolderReadableOnlyByItsUser) {
    TemporaryFolder root;
    // Neither "share" nor "ronda" exists yet, so the constructor must create the parent as well.
    const DataFolder folder(root.Path() / "share" / "ronda");
    struct stat status {};
    ASSERT_EQ(::stat(folder.Path().c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // File only joins the name to the folder; nothing is created on disk.
    EXPECT_EQ(folder.File("tarvelSaveFile.txt"), root.Path() / "share" / "ronda" / "tarvelSaveFile.txt");
}

TEST(DataFolder, AFileInTheWayIsAClearError) {
    TemporaryFolder root;
    // A regular file holds the name, so no directory can be made there and the constructor must
    // throw.
    std::ofstream(root.Path() / "taken") << "x";
    EXPECT_THROW(DataFolder(root.Path() / "taken"), std::runtime_error);
}

} // namespace
} // namespace engine
