/*
 * Runs resource lookups against real files in a temporary folder that is built anew for each test.
 * The fixture lays out a small asset tree, and some tests add outside files and links to it.
 * Together they cover which file is picked, what a missing resource reports, and which paths and
 * links are refused.
 */
#include "engine/storage/Resources.h"

#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_.Path() / "Board");
        std::ofstream(folder_.Path() / "Board" / "Board.json") << R"({"tiles": []})";
        // Shares its resource path with the JSON file, so the order of the extensions decides
        // between them.
        std::ofstream(folder_.Path() / "Board" / "Board.png") << "picture";
        std::ofstream(folder_.Path() / "VersionData.txt") << "bundleVersion 7";
        // An existing but empty file must read as empty text, not count as missing.
        std::ofstream(folder_.Path() / "Empty.json");
        // A folder named like a resource file, which the lookup must skip.
        fs::create_directories(folder_.Path() / "Sounds" / "Dice.json");
    }

    // Must stay declared before resources_, whose initializer uses its path: members are
    // initialized in declaration order.
    TemporaryFolder folder_;
    Resources resources_{folder_.Path()};
};

TEST_F(ResourcesTest, FindsTheFileOfAResourceByItsPathWithoutExtension) {
    EXPECT_EQ(resources_.ReadText("Board/Board"), R"({"tiles": []})") << "the document comes before the picture";
    EXPECT_EQ(resources_.ReadText("VersionData"), "bundleVersion 7");
    EXPECT_EQ(resources_.ReadText("Empty"), "");
    EXPECT_EQ(resources_.Require("Board/Board"), folder_.Path() / "Board" / "Board.json");
}

TEST_F(ResourcesTest, AMissingResourceIsNamedInTheError) {
    EXPECT_EQ(resources_.Find("Board/GameConfig"), std::nullopt);
    EXPECT_EQ(resources_.Find("Sounds/Dice"), std::nullopt) << "a folder is not a resource";
    // Caught by hand because the message is under test, not just the type of the error.
    try {
        resources_.ReadText("Board/GameConfig");
        FAIL() << "no error for a missing resource";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Board/GameConfig\" not found in " + folder_.Path().string()),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(ResourcesTest, APathOutsideTheAssetsFolderIsRefused) {
    // The file really exists, so without the path check "../outside" would be found.
    std::ofstream(folder_.Path().parent_path() / "outside.json") << "secret";
    // "Board/.." never leaves the folder but is refused like the others, as any ".." part is.
    for (const char* path : {"../outside", "Board/../../outside", "/etc/passwd", "Board/..", ""}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(resources_.Find(path), ResourceError);
        EXPECT_THROW(resources_.ReadText(path), ResourceError);
    }
    // It lies beside the temporary folder, so the fixture's cleanup would not remove it.
    fs::remove(folder_.Path().parent_path() / "outside.json");
}

TEST_F(ResourcesTest, ALinkThatLeadsOutOfTheAssetsFolderIsRefused) {
    TemporaryFolder outside;
    std::ofstream(outside.Path() / "secret.json") << "secret";
    fs::create_symlink(outside.Path() / "secret.json", folder_.Path() / "Leak.json");
    // The file below this link is an ordinary one, so only resolving the whole path shows that it
    // lies outside.
    fs::create_symlink(outside.Path(), folder_.Path() / "Linked");
    // Both temporary folders are made in the same parent, so "../" and the other folder's name
    // leads from one to the other.
    fs::create_symlink("../" + outside.Path().filename().string() + "/secret.json", folder_.Path() / "Relative.json");
    for (const char* path : {"Leak", "Linked/secret", "Relative"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(resources_.Find(path), ResourceError);
        EXPECT_THROW(resources_.ReadText(path), ResourceError);
    }
}

TEST_F(ResourcesTest, ALinkThatStaysInsideTheAssetsFolderIsRead) {
    // A relative target is resolved from the folder that holds the link, so this one stays among
    // the assets.
    fs::create_symlink("Board/Board.json", folder_.Path() / "Alias.json");
    fs::create_directory_symlink("Board", folder_.Path() / "Tiles");
    EXPECT_EQ(resources_.ReadText("Alias"), R"({"tiles": []})");
    EXPECT_EQ(resources_.ReadText("Tiles/Board"), R"({"tiles": []})");
}

TEST(ResourcesDefault, TheShippedAssetsFolderExists) {
    EXPECT_TRUE(fs::is_directory(Resources::DefaultAssetsFolder())) << Resources::DefaultAssetsFolder();
}

} // namespace
} // namespace engine
