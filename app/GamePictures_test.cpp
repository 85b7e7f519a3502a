/*
 * Checks the game's pictures in two ways. The PictureSheet tests lay them out on a canvas, take a
 * screenshot and compare pixels with palette colours, which shows whether real documents were
 * drawn. The PictureLoading tests call GamePictures directly, mostly without a scene, and look at
 * sprite sizes, first pixels and log lines. Those with a temporary assets folder provoke the
 * fallbacks, while the others read the default assets folder.
 */
#include "app/GamePictures.h"

#include "app/LoadingPanel.h"
#include "app/testing/ScreenshotScene.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SlicedImage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace app {
namespace {

using engine::LogLevel;
using engine::Pixel;
using engine::Vector2;

// Scales each channel from 0..1 to 0..255 with rounding, so 0.5 becomes 128. Alpha is fixed at 255
// whatever the colour holds, because the results are compared with opaque pixels.
Pixel PixelOf(const engine::Color& color) {
    auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return Pixel{byte(color.r), byte(color.g), byte(color.b), 255};
}

// The colour of a sprite's first pixel.
Pixel FirstPixel(const engine::Sprite& sprite) {
    // The pixel is read as one 32-bit value, so this holds only for surfaces with four bytes per
    // pixel. SDL_GetRGBA then sorts out the channel order from the surface's format.
    const SDL_Surface& surface = *sprite.Surface();
    Pixel pixel;
    SDL_GetRGBA(*static_cast<const std::uint32_t*>(surface.pixels), surface.format, &pixel.r, &pixel.g, &pixel.b,
                &pixel.a);
    return pixel;
}

// The position in this list is also the position on the sheet, through CentreOf. A picture added
// to GamePictures must be added here as well to be covered; the 22 entries fill five rows and half
// of a sixth.
const std::vector<Picture> kEveryPicture = {GamePictures::kPanel,
                                            GamePictures::kPanelShadow,
                                            GamePictures::kButtonMain,
                                            GamePictures::kButtonMainPressed,
                                            GamePictures::kButtonSecondary,
                                            GamePictures::kButtonSecondaryPressed,
                                            GamePictures::kButtonDisabled,
                                            GamePictures::kEnergyBarFrame,
                                            GamePictures::kEnergyBarFill,
                                            GamePictures::kToggle,
                                            GamePictures::kToggleOff,
                                            GamePictures::kSpinner,
                                            GamePictures::kIconMusic,
                                            GamePictures::kIconSound,
                                            GamePictures::kIconFastAnimation,
                                            GamePictures::kIconClose,
                                            GamePictures::kIconBack,
                                            GamePictures::kIconOptions,
                                            GamePictures::kIconEnergy,
                                            GamePictures::kIconCoins,
                                            GamePictures::kIconHouse,
                                            GamePictures::kIconHotel};

// Every picture of the game on the table's green, four to a row, at the
// reference size.
class PictureSheet : public testing::Test {
protected:
    // Both sizes stay below the grid's steps of 270 across and 300 down, so neighbours never touch
    // and the table shows between them.
    static constexpr Vector2 kSliced{230, 140};
    static constexpr Vector2 kPlain{160, 160};

    // The table is created before any picture, and its colour is what the tests expect to see
    // wherever a picture leaves its rectangle empty.
    PictureSheet() {
        engine::SceneObject& table = host().GetRuntime().CreateObject("Table", scene.canvas);
        table.AddComponent<engine::RectTransform>().Stretch();
        table.AddComponent<engine::Image>().color = palette::kTable;
    }

    engine::TestHost& host() { return scene.host; }
    // Canvas positions are measured from the centre with y pointing up, so later rows have smaller
    // y. Index 5 is column 1 of row 1, at (-135, 460); the last picture, index 21, lands at (-135,
    // -740).
    static Vector2 CentreOf(std::size_t index) {
        return {-405.0f + 270.0f * static_cast<float>(index % 4), 760.0f - 300.0f * static_cast<float>(index / 4)};
    }
    static Vector2 SizeOf(const Picture& picture) { return picture.IsSliced() ? kSliced : kPlain; }

    // The size is set before AddTo because a plain picture is drawn for the rectangle as it is at
    // that moment. Without that, the sprite's resolution would not match the size shown.
    engine::Image& Put(const Picture& picture, Vector2 at, Vector2 size) {
        engine::SceneObject& object = host().GetRuntime().CreateObject(std::string(picture.resource), scene.canvas);
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return pictures.AddTo(object, picture);
    }

    // Must stay declared before pictures: members are initialised in order of declaration, and
    // pictures takes its density from scene.fit.scale.
    ScreenshotScene scene{1080, 1920};
    GamePictures pictures{engine::Resources(engine::Resources::DefaultAssetsFolder()), scene.fit.scale};
};

TEST_F(PictureSheet, EveryPictureIsDrawnFromItsOwnDocument) {
    for (std::size_t i = 0; i < kEveryPicture.size(); ++i) Put(kEveryPicture[i], CentreOf(i), SizeOf(kEveryPicture[i]));
    engine::Screenshot shot = scene.Shoot("PictureSheet");
    EXPECT_EQ(host().GetLog().Count(LogLevel::Warning) + host().GetLog().Count(LogLevel::Error), 0);

    const Pixel table = PixelOf(palette::kTable);
    for (std::size_t i = 0; i < kEveryPicture.size(); ++i) {
        SCOPED_TRACE(kEveryPicture[i].resource);
        const Vector2 centre = CentreOf(i), size = SizeOf(kEveryPicture[i]);
        // The top edge is at centre.y plus half the height, since canvas y points up. The position
        // is converted to screenshot pixels but the size below is passed unconverted, which counts
        // on one pixel per canvas unit at this window size.
        const Vector2 topLeft = scene.PixelOf({centre.x - size.x / 2, centre.y + size.y / 2});
        // At least a tenth of the rectangle must differ from the table: more than 3220 pixels for
        // a sliced picture of 230 by 140, and more than 2560 for a plain one of 160 by 160. Thin
        // icons pass, an empty drawing does not.
        EXPECT_GT(shot.CountDiffering(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                                      static_cast<int>(size.x), static_cast<int>(size.y), table, 8),
                  static_cast<int>(size.x * size.y / 10))
            << "something is drawn";
        // Each sample lies two units inside the rectangle, for example 78 units from the centre of
        // a 160-unit icon, so it tests the picture's own corner and not the table around it.
        for (Vector2 corner : {Vector2{-1, 1}, Vector2{1, 1}, Vector2{-1, -1}, Vector2{1, -1}})
            EXPECT_EQ(scene.At(shot, {centre.x + corner.x * (size.x / 2 - 2), centre.y + corner.y * (size.y / 2 - 2)}),
                      table)
                << "a drawn picture leaves its very corners empty; a stand-in would fill them";
    }
}

TEST_F(PictureSheet, ButtonsAndPanelsShowTheirPaletteColours) {
    struct Case {
        Picture picture;
        engine::Color face;
    };
    const std::vector<Case> cases = {
        {GamePictures::kPanel, palette::kPanel},
        {GamePictures::kButtonMain, palette::kPrimary},
        {GamePictures::kButtonMainPressed, palette::kPrimaryPressed},
        {GamePictures::kButtonDisabled, palette::kDisabled},
        {GamePictures::kButtonSecondary, palette::kOnPrimary},
    };
    // At 400 wide, neighbours in a row overlap, as their centres are 270 apart. A picture reaches
    // 200 to each side and so stops 70 short of the next centre, which leaves the sampled points
    // uncovered.
    for (std::size_t i = 0; i < cases.size(); ++i) Put(cases[i].picture, CentreOf(i), {400, 160});
    engine::Screenshot shot = scene.Shoot("PictureColours");
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(scene.At(shot, CentreOf(i)), PixelOf(cases[i].face)) << cases[i].picture.resource;
}

TEST_F(PictureSheet, TheLoadingSpinnerTurnsVisiblyOnScreen) {
    engine::SceneObject& panelObject = host().GetRuntime().CreateObject("Loading", scene.canvas);
    panelObject.AddComponent<engine::RectTransform>().Stretch();
    // The panel stays inactive until its icon is assigned, so that it does not become active
    // without one.
    panelObject.SetActive(false);
    LoadingPanel& panel = panelObject.AddComponent<LoadingPanel>();
    const Vector2 centre{0, 0}, size{240, 240};
    engine::SceneObject& icon = host().GetRuntime().CreateObject("Spinner", &panelObject);
    icon.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    panel.loadingIcon = &pictures.AddTo(icon, GamePictures::kSpinner);
    panelObject.SetActive(true);

    // The arc's gap is its upper-left quarter, at rest.
    const float ring = size.x * 36 / 96 * 0.7071f;
    // With a size of 240 the ring's radius is 240 * 36 / 96 = 90. Multiplying by the cosine of 45
    // degrees gives about 63.6, so the sample is at (-63.6, 63.6), on the ring and in the middle
    // of the gap.
    const Vector2 upperLeft{centre.x - ring, centre.y + ring};
    const Pixel white{255, 255, 255, 255};
    EXPECT_NE(scene.At(scene.Shoot("SpinnerAtRest"), upperLeft), white);
    // Treats speed as degrees per frame. The cast drops a fraction: a speed of 4 would give 22
    // frames and 88 degrees, still close enough to a quarter turn for the arc to cover the sample.
    host().RunFrames(static_cast<int>(90 / panel.speed));
    EXPECT_EQ(scene.At(scene.Shoot("SpinnerTurned"), upperLeft), white) << "a quarter turn brings the arc there";
}

// Gives each test its own temporary folder and its own log capture, so files and warning counts do
// not carry over from one test to the next.
class PictureLoading : public testing::Test {
protected:
    engine::TemporaryFolder assets;
    engine::LogCapture log;
};

TEST_F(PictureLoading, AMissingPictureIsAPlainRectangleOfItsStandInColourWithOneWarning) {
    GamePictures pictures(engine::Resources(assets.Path()), 1);
    // An empty size is fine for a sliced picture: Draw replaces it with the document's side, here
    // 96 by 96 pixels at a density of 1.
    auto first = pictures.Draw(GamePictures::kPanel, {});
    auto again = pictures.Draw(GamePictures::kButtonMain, {});
    auto bigger = pictures.Draw(GamePictures::kIconMusic, {200, 200});
    // A second size misses the sprite cache and looks for the file again, but the name is already
    // in the warned set, so no further warning follows. Four draws of three pictures thus give
    // three warnings.
    auto smaller = pictures.Draw(GamePictures::kIconMusic, {100, 100});
    ASSERT_TRUE(first && again && bigger && smaller);
    EXPECT_EQ(FirstPixel(*first), PixelOf(palette::kPanel));
    EXPECT_EQ(FirstPixel(*again), PixelOf(palette::kPrimary));
    EXPECT_EQ(bigger->Width(), 200);
    EXPECT_EQ(smaller->Width(), 100);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "one for each picture, whatever the sizes asked";
    EXPECT_EQ(log.Count(LogLevel::Warning, "UI/IconMusic"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Picture UI/Panel is missing from " + assets.Path().string()));
}

TEST_F(PictureLoading, AnUnreadablePictureStandsInWithTheLoadersErrorLine) {
    std::filesystem::create_directories(assets.Path() / "UI");
    // The file exists, so the lookup succeeds and the missing-picture warning is skipped. The
    // failure comes later, from the SVG loader, and the solid sprite takes over from there.
    std::ofstream(assets.Path() / "UI" / "Toggle.svg") << "not a picture";
    GamePictures pictures(engine::Resources(assets.Path()), 1);
    auto toggle = pictures.Draw(GamePictures::kToggle, {160, 160});
    ASSERT_TRUE(toggle);
    EXPECT_EQ(FirstPixel(*toggle), PixelOf(palette::kPrimary));
    EXPECT_EQ(log.Count(LogLevel::Error, "Toggle.svg"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PictureLoading, PicturesAreDrawnAtTheWindowsDensityAndShared) {
    GamePictures pictures(engine::Resources(engine::Resources::DefaultAssetsFolder()), 0.5f);
    auto icon = pictures.Draw(GamePictures::kIconMusic, {160, 160});
    EXPECT_EQ(icon->Width(), 80);
    // Compares pointers, not contents: the second call must return the very same sprite.
    EXPECT_EQ(pictures.Draw(GamePictures::kIconMusic, {160, 160}), icon);

    // AddTo needs a live scene object, so a small runtime is started with rendering off and one
    // empty scene.
    engine::Runtime runtime({.rendering = false});
    runtime.AddScene("Test", [](engine::Scene&) {});
    runtime.Start();
    engine::SceneObject& object = runtime.CreateObject("Panel");
    // Far larger than the document on purpose: a sliced picture must ignore it. The sprite is 96 *
    // 0.5 = 48 pixels wide, its density 48 / 96 = 0.5, and its border 32 * 0.5 = 16.
    object.AddComponent<engine::RectTransform>().SetSizeDelta({900, 600});
    auto* panel = dynamic_cast<engine::SlicedImage*>(&pictures.AddTo(object, GamePictures::kPanel));
    ASSERT_NE(panel, nullptr) << "a panel is drawn in nine parts";
    EXPECT_EQ(panel->sprite->Width(), 48) << "its document's side, not the panel's size";
    EXPECT_FLOAT_EQ(panel->pixelsPerUnit, 0.5f);
    EXPECT_FLOAT_EQ(panel->border.left, 16.0f) << "corners of 32 units";
}

} // namespace
} // namespace app
