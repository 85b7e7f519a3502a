// One frame of each of the console's scenes drawn by the real renderer into
// the build tree's screenshots folder, with probes of what must show.
#include "console/testing/ConsoleTestScene.h"

#include "app/Palette.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace console {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

engine::Pixel PixelOf(engine::Color color) {
    return {static_cast<std::uint8_t>(color.r * 255 + 0.5f), static_cast<std::uint8_t>(color.g * 255 + 0.5f),
            static_cast<std::uint8_t>(color.b * 255 + 0.5f), 255};
}

class CoreTestScreenshots : public ::testing::Test {
protected:
    CoreTestScreenshots() { scene.ui.AttachSurface(surface.get()); }
    ~CoreTestScreenshots() override { scene.ui.AttachSurface(nullptr); }

    engine::Screenshot Shoot(const std::string& name) {
        scene.host.RunFrame();
        scene.ui.RenderNow();
        std::filesystem::create_directories(RONDA_SCREENSHOT_DIR);
        const std::string path = std::string(RONDA_SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        return *engine::Screenshot::Load(path);
    }
    // A canvas point (origin at the centre, y up) of the 1080 x 1920 reference, in the shot.
    engine::Pixel At(const engine::Screenshot& shot, float x, float y) const {
        const engine::Vector2 pixel = fit.ToWindow({x, y});
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    std::unique_ptr<engine::RenderSurface> surface = engine::RenderSurface::CreateHeadless(kWidth, kHeight);
    engine::ScreenFit fit = engine::ScreenFit::For(kWidth, kHeight);
    ConsoleTestScene scene;
};

TEST_F(CoreTestScreenshots, TheConfigurationSceneShowsItsFieldsAndStartButton) {
    scene.OpenConfiguration();
    const engine::Screenshot shot = Shoot("console-configuration");
    EXPECT_EQ(At(shot, -520, 940), PixelOf(app::palette::kPanel)) << "the background";
    // The start button's face, left of its label.
    EXPECT_EQ(At(shot, -360, 960 - 1040), PixelOf(app::palette::kPrimary));
    EXPECT_GT(shot.CountDiffering(0, kHeight / 8, kWidth, kHeight / 8, PixelOf(app::palette::kPanel)), 100)
        << "the title is drawn";
}

TEST_F(CoreTestScreenshots, TheConsoleSceneShowsItsCommandsAndPanels) {
    scene.OpenConsole(1, 1);
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    ASSERT_TRUE(scene.Press("Auction"));
    ASSERT_TRUE(scene.Settle());
    const engine::Screenshot shot = Shoot("console-match");
    // The face of "Tirar dados", at its left end.
    EXPECT_EQ(At(shot, -540 + 24, 960 - 48), PixelOf(app::palette::kPrimary));
    // The log panel's face, below its title strip.
    EXPECT_EQ(At(shot, 500, 960 - 1370), PixelOf(app::palette::kTileFace));
    const engine::Pixel panel = PixelOf(app::palette::kTileFace);
    EXPECT_GT(shot.CountDiffering(kWidth / 40, kHeight * 480 / 960, kWidth / 2, kHeight * 200 / 960, panel), 500)
        << "the log's lines are drawn";
}

} // namespace
} // namespace console
