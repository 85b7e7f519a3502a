/*
 * Checks the picture catalogue against the real assets and the real board document. The fixture
 * builds a scene holding the store and starts the host, so each test begins with an awake store
 * and a log that already contains whatever the build wrote. The tests then look up pictures
 * through ImageStorage::instance(), as the game does.
 */
#include "match/ImageStorage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/ShippedDocuments.h"
#include "engine/testhost/TestHost.h"
#include "match/ImageStorageBuilder.h"

namespace match {
namespace {

using engine::LogLevel;

class ImageStorageTest : public ::testing::Test {
protected:
    ImageStorageTest() {
        host.GetRuntime().AddScene("InGame", [](engine::Scene& scene) {
            ImageStorageBuilder::Build(scene.CreateObject("pictures"),
                                       engine::Resources(engine::Resources::DefaultAssetsFolder()));
        });
        host.Start();
    }

    engine::TestHost host;
};

TEST_F(ImageStorageTest, EveryShippedPictureIsFoundAndDrawn) {
    // Build warns once for each missing file, so a count of zero shows that all of them were
    // found.
    EXPECT_EQ(host.GetLog().Count(LogLevel::Warning), 0);
    EXPECT_EQ(host.GetLog().Count(LogLevel::Error), 0);
    for (const PictureEntry& entry : ImageStorageBuilder::Table()) {
        SCOPED_TRACE(entry.key);
        std::shared_ptr<engine::Sprite> sprite = ImageStorage::instance()->GetImage(entry.key);
        ASSERT_TRUE(sprite);
        EXPECT_LE(sprite->Width(), entry.width);
        EXPECT_LE(sprite->Height(), entry.height);
        // Since proportions are kept, one side has to reach its limit while the other may fall
        // short of it.
        EXPECT_TRUE(sprite->Width() == entry.width || sprite->Height() == entry.height);
    }
}

TEST_F(ImageStorageTest, TheCatalogueHoldsEveryTileImageOfTheShippedBoard) {
    const nlohmann::ordered_json board = app::ShippedDocuments::Default().Load(app::ShippedDocuments::kBoard);
    std::set<std::string> keys;
    for (const PictureEntry& entry : ImageStorageBuilder::Table()) keys.insert(entry.key);
    for (const auto& tile : board.at("tiles")) EXPECT_TRUE(keys.contains(tile.at("image").get<std::string>()));
}

TEST_F(ImageStorageTest, AnUnknownKeyGivesNoPictureAndTheErrorLineNamingIt) {
    // A key shaped like a path is still only looked up in the map, and the log line repeats it
    // unchanged.
    EXPECT_EQ(ImageStorage::instance()->GetImage("../../etc/passwd"), nullptr);
    EXPECT_EQ(host.GetLog().Count(LogLevel::Error, "Image Storage: Key not found - ../../etc/passwd"), 1);
}

TEST_F(ImageStorageTest, AStoreInALaterSceneDestroysItselfAndTheFirstStaysTheInstance) {
    ImageStorage* first = ImageStorage::instance();
    host.GetRuntime().AddScene("Other", [](engine::Scene& scene) {
        scene.CreateObject("pictures")
            .AddComponent<ImageStorage>(std::vector<SerializableImage>{
                {"Other", engine::Sprite::Solid(4, 4, engine::Color::White(), "other")}});
    });
    host.GetRuntime().LoadScene("Other");
    // Gives the second store time to wake and its destroyed object time to go before the stores
    // are counted.
    host.RunFrames(2);
    EXPECT_EQ(ImageStorage::instance(), first);
    EXPECT_EQ(host.GetRuntime().FindObjectsOfType<ImageStorage>().size(), 1u);
    // The later store holds only the key "Other", so this lookup succeeds only if the first
    // store's catalogue survived the scene load.
    EXPECT_TRUE(first->GetImage("cornerStart"));
}

} // namespace
} // namespace match
