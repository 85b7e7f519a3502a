#include "engine/ui/CanvasPainter.h"

#include <gtest/gtest.h>

#include "engine/render/Screenshot.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

constexpr Pixel kBackground{0, 0, 0, 255};
constexpr Pixel kBar{255, 255, 255, 255};

// A tall white bar on a black frame at the reference size, turned about the
// axis facing the viewer; the frame is written to a PNG file and probed.
class RotatedImageTest : public ::testing::Test {
protected:
    SceneObject& Bar(Vector2 at, SceneObject* parent = nullptr) {
        SceneObject& object = scene.Make("bar", at, {40, 400}, parent);
        object.AddComponent<Image>();
        return object;
    }

    Screenshot Shoot() {
        scene.Frame();
        renderer.Render(scene.runtime);
        std::string path =
            ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        return *Screenshot::Load(path);
    }

    Pixel At(const Screenshot& shot, Vector2 canvasPoint) const {
        Vector2 pixel = ScreenFit::For(1080, 1920).ToWindow(canvasPoint);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    UiTestScene scene;
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(1080, 1920);
    FrameRenderer renderer{*surface};
};

TEST_F(RotatedImageTest, AnImageTurnedAQuarterLiesAcrossItsOwnCentre) {
    Bar({200, 300}).GetTransform().SetLocalEulerAngles({0, 0, 90});
    Screenshot shot = Shoot();
    EXPECT_EQ(At(shot, {200, 300}), kBar);
    EXPECT_EQ(At(shot, {200 + 150, 300}), kBar) << "the bar now reaches sideways";
    EXPECT_EQ(At(shot, {200 - 150, 300}), kBar);
    EXPECT_EQ(At(shot, {200, 300 + 150}), kBackground) << "and no longer up";
    EXPECT_EQ(At(shot, {200, 300 - 150}), kBackground);
}

TEST_F(RotatedImageTest, AnImageTurnedAnEighthLiesAlongTheDiagonal) {
    Bar({0, 0}).GetTransform().SetLocalEulerAngles({0, 0, 45});
    Screenshot shot = Shoot();
    // Counter-clockwise: the top end leans to the left.
    EXPECT_EQ(At(shot, {-100, 100}), kBar);
    EXPECT_EQ(At(shot, {100, -100}), kBar);
    EXPECT_EQ(At(shot, {100, 100}), kBackground);
    EXPECT_EQ(At(shot, {0, 180}), kBackground);
}

TEST_F(RotatedImageTest, ATurnedParentCarriesItsChildrenAroundItsCentre) {
    SceneObject& holder = scene.Make("holder", {0, -400}, {10, 10});
    holder.GetTransform().SetLocalEulerAngles({0, 0, 90});
    Bar({0, 300}, &holder);
    Screenshot shot = Shoot();
    EXPECT_EQ(At(shot, {-300, -400}), kBar) << "the child above the holder swings to its left";
    EXPECT_EQ(At(shot, {0, -100}), kBackground);
}

// Frames of other window sizes: the canvas fitted at a scale that puts
// edges between pixels.
class ScaledFrameTest : public ::testing::Test {
protected:
    Screenshot Shoot(RenderSurface& surface, const std::string& name) {
        scene.Frame();
        FrameRenderer renderer(surface);
        renderer.Render(scene.runtime);
        std::string path = ::testing::TempDir() + name + ".png";
        EXPECT_TRUE(surface.SavePng(path));
        return *Screenshot::Load(path);
    }

    // The summed brightness of a window rectangle (white drawn on black).
    static long Brightness(const Screenshot& shot, int x0, int y0, int x1, int y1) {
        long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += shot.At(x, y).r;
        return sum;
    }

    UiTestScene scene;
};

TEST_F(ScaledFrameTest, PicturesSideBySideMeetWithoutAGapAtAnyScale) {
    // Ten strips edge to edge across the canvas, their edges at fractions of a pixel.
    for (int i = 0; i < 10; ++i)
        scene.Make("strip", {-450.3f + 100 * static_cast<float>(i), 0}, {100, 400}).AddComponent<Image>();
    auto surface = RenderSurface::CreateHeadless(800, 450);
    Screenshot shot = Shoot(*surface, "StripsInASmallWindow");
    ScreenFit fit = ScreenFit::For(800, 450);
    Vector2 left = fit.ToWindow({-495, 0}), right = fit.ToWindow({495, 0});
    for (int x = static_cast<int>(left.x) + 1; x < static_cast<int>(right.x); ++x)
        EXPECT_EQ(shot.At(x, static_cast<int>(left.y)), kBar) << "window column " << x;
}

TEST_F(ScaledFrameTest, ATextInASmallWindowIsDrawnAtTheSizeItIsShown) {
    Text& text = scene.Make("label", {}, {1000, 400}).AddComponent<Text>();
    text.SetText("Efectos de sonido");
    text.alignment = TextAnchor::MiddleCenter;

    // 96 units at a quarter of the reference size, then 24 at the full size:
    // the same 24 pixels on screen.
    text.fontSize = 96;
    auto small = RenderSurface::CreateHeadless(270, 480);
    long shownSmall = Brightness(Shoot(*small, "TextInAQuarterWindow"), 0, 0, 270, 480);
    text.fontSize = 24;
    auto full = RenderSurface::CreateHeadless(1080, 1920);
    long shownFull = Brightness(Shoot(*full, "TextAtTheReference"), 0, 0, 1080, 1920);
    ASSERT_GT(shownFull, 0);
    EXPECT_EQ(shownSmall, shownFull) << "the same glyphs, not four times larger ones shrunk";
}

} // namespace
} // namespace engine
