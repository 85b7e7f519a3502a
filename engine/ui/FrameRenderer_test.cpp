/*
 * Renders one small scene without a window and checks it by reading pixels back from the saved
 * PNG. The fixture's constructor builds the scene, and a test may add objects before it calls
 * Shoot. At and InkIn then probe the picture by canvas coordinates, which start at the centre with
 * y growing upwards. The board is probed in window pixels instead, through the camera that the
 * render has set up.
 */
#include "engine/ui/FrameRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

// Must equal the clear colour set in the fixture: a pixel of this value shows nothing drawn over
// it.
constexpr Pixel kBackground{20, 20, 60, 255};

// A small match-like frame drawn headless at half the reference size: a
// board quad tilted away from the camera with a tile on a world canvas, and
// on the screen canvas texts in the three languages' accents, pictures and
// buttons. The frame is written to a PNG file and probed from it.
class FrameRendererTest : public ::testing::Test {
protected:
    FrameRendererTest() {
        renderer.clearColor = Color::FromBytes(20, 20, 60);

        SceneObject& eye = scene.runtime.CreateObject("camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
        SceneObject& board = scene.runtime.CreateObject("board");
        // With the camera at z -10, the upper half of the board turns to positive z and so lies
        // farther away.
        board.GetTransform().SetEulerAngles({60, 0, 0}); // top edge leans away
        QuadRenderer& quad = board.AddComponent<QuadRenderer>();
        quad.size = {4, 4};
        quad.material.sprite = Sprite::Solid(4, 4, Color(0, 0.6f, 0), "board");

        SceneObject& tiles = scene.runtime.CreateObject("tiles", &board);
        // At this scale the 400-unit canvas spans 4 world units, exactly the board's size, and the
        // 60-unit tile spans 0.6.
        tiles.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
        // The canvas lies in the board's own plane, so distance cannot put the tile in front; the
        // sorting order does.
        tiles.AddComponent<Canvas>(CanvasMode::World).sortingOrder = 1;
        // Relies on the object having a RectTransform once the Canvas has been added.
        tiles.GetComponent<RectTransform>()->SetSizeDelta({400, 400});
        scene.Make("tile", {0, 0}, {60, 60}, &tiles).AddComponent<Image>().color = Color(1, 1, 0);

        AddText("spanish", "¿Cuánto?", {-300, 700});
        AddText("portuguese", "ação", {0, 700});
        AddText("infinite", "∞", {300, 700});
        scene.Make("picture", {-300, 400}, {200, 200}).AddComponent<Image>().sprite =
            Sprite::Solid(16, 16, Color(1, 0, 0), "red");
        // Spans x 0 to 400 on the canvas; half filled, it is drawn from 0 to 200 only.
        Image& bar = scene.Make("bar", {200, 400}, {400, 100}).AddComponent<Image>();
        bar.fillMethod = FillMethod::Horizontal;
        bar.SetFillAmount(0.5f);
        AddButton("ok", {-250, -700}, true);
        AddButton("off", {250, -700}, false);
    }

    void AddText(const std::string& name, const std::string& words, Vector2 at) {
        Text& text = scene.Make(name, at, {340, 120}).AddComponent<Text>();
        text.SetText(words);
        text.fontSize = 64;
        text.alignment = TextAnchor::MiddleCenter;
    }

    void AddButton(const std::string& name, Vector2 at, bool interactable) {
        SceneObject& object = scene.Make(name, at, {300, 120});
        Image& face = object.AddComponent<Image>();
        face.color = Color(0, 0.8f, 0.8f);
        Button& button = object.AddComponent<Button>();
        button.targetGraphic = &face;
        button.SetInteractable(interactable);
        // Being a child of the button's object, the label is visited after the face and so is
        // drawn over it.
        Text& label = scene.Make(name + " label", {}, {300, 120}, &object).AddComponent<Text>();
        label.SetText("OK");
        label.color = Color::Black();
        label.alignment = TextAnchor::MiddleCenter;
    }

    Screenshot Shoot() {
        scene.Frame(); // layout
        renderer.Render(scene.runtime);
        // One file per test: ctest runs the tests side by side.
        std::string path =
            ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        EXPECT_TRUE(surface->SavePng(path));
        return *Screenshot::Load(path);
    }

    // At this surface size the scale is one half: canvas (-300, 700) becomes window ((540 - 300) /
    // 2, (960 - 700) / 2) = (120, 130).
    Vector2 PixelOf(Vector2 canvasPoint) const { return fit.ToWindow(canvasPoint); }
    Pixel At(const Screenshot& shot, Vector2 canvasPoint) const {
        Vector2 pixel = PixelOf(canvasPoint);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Pixels of the canvas rectangle that are not `ground`.
    int InkIn(const Screenshot& shot, Vector2 centre, Vector2 size, Pixel ground = kBackground) const {
        // Canvas y grows upwards and window y downwards, so the top edge is the centre plus half
        // the height. For centre (-300, 700) and size 120 by 120 the corner is canvas (-360, 760),
        // window (90, 100), and 60 by 60 pixels are compared.
        Vector2 topLeft = PixelOf({centre.x - size.x / 2, centre.y + size.y / 2});
        return shot.CountDiffering(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                                   static_cast<int>(size.x * fit.scale), static_cast<int>(size.y * fit.scale),
                                   ground);
    }

    UiTestScene scene;
    // Declared before the renderer, which binds to it on construction; members are built in
    // declaration order. The fit below must use the same size.
    std::unique_ptr<RenderSurface> surface = RenderSurface::CreateHeadless(540, 960);
    FrameRenderer renderer{*surface};
    ScreenFit fit = ScreenFit::For(540, 960);
};

TEST_F(FrameRendererTest, TextsInEveryLanguageAreDrawn) {
    Screenshot shot = Shoot();
    for (Vector2 at : {Vector2{-300, 700}, Vector2{0, 700}, Vector2{300, 700}})
        EXPECT_GT(InkIn(shot, at, {120, 120}), 50) << at.x;
    // The strip covers y 500 to 600: the text rectangles above end at 640 and the red picture
    // begins at 500.
    EXPECT_EQ(InkIn(shot, {0, 550}, {800, 100}), 0) << "nothing between the texts and the pictures";
}

TEST_F(FrameRendererTest, PicturesAndFillAmountShowWhereTheyStand) {
    Screenshot shot = Shoot();
    EXPECT_EQ(At(shot, {-300, 400}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(shot, {100, 400}), (Pixel{255, 255, 255, 255})) << "filled half";
    EXPECT_EQ(At(shot, {300, 400}), kBackground) << "empty half";
}

TEST_F(FrameRendererTest, FadingGroupFadesEverythingBelowIt) {
    SceneObject& group = scene.Make("group", {0, -300}, {600, 200});
    CanvasGroup& fading = group.AddComponent<CanvasGroup>();
    fading.alpha = 0.5f;
    scene.Make("half", {-150, 0}, {100, 100}, &group).AddComponent<Image>();
    SceneObject& inner = scene.Make("inner", {150, 0}, {100, 100}, &group);
    // The inner group's zero times the outer half is still zero, so its image leaves no trace.
    inner.AddComponent<CanvasGroup>().alpha = 0.0f;
    scene.Make("gone", {}, {100, 100}, &inner).AddComponent<Image>();
    Screenshot shot = Shoot();
    Pixel half = At(shot, {-150, -300});
    // White at half opacity over the background: (255 + 20) / 2 gives 137 for red, and the
    // tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(half.r, (255 + 20) / 2, 2);
    EXPECT_NEAR(half.b, (255 + 60) / 2, 2);
    EXPECT_EQ(At(shot, {150, -300}), kBackground) << "opacities multiply down the tree";
}

TEST_F(FrameRendererTest, NonInteractableButtonIsDimmedAndLabelsAreDrawnOnTop) {
    Screenshot shot = Shoot();
    // 120 units left of the centre is still on the face, which reaches 150, but clear of the short
    // centred label.
    Pixel bright = At(shot, {-250 - 120, -700});
    Pixel dim = At(shot, {250 - 120, -700});
    EXPECT_EQ(bright, (Pixel{0, 204, 204, 255}));
    EXPECT_LT(dim.g, bright.g);
    // The face's colour is passed as the ground, so only the label's pixels are counted.
    EXPECT_GT(InkIn(shot, {-250, -700}, {80, 60}, bright), 20) << "the label is drawn over the button";
}

TEST_F(FrameRendererTest, BoardIsSeenInPerspectiveWithItsTileOnTop) {
    Screenshot shot = Shoot();
    Camera& camera = *Camera::Main(scene.runtime);
    // Rendering gave the camera the surface's size; the projections below depend on it, so Shoot
    // has to come first.
    ASSERT_FLOAT_EQ(camera.GetAspect(), 540.0f / 960.0f);
    auto centre = camera.WorldToScreenPoint({0, 0, 0});
    ASSERT_TRUE(centre);
    EXPECT_EQ(shot.At(static_cast<int>(centre->x), static_cast<int>(centre->y)), (Pixel{255, 255, 0, 255}));

    // The near (lower) edge of the board is wider on screen than the far one.
    auto rowWidth = [&](float worldY) {
        // The argument is really a distance from the board's centre along its tilted surface. For
        // 1.5 the point is (0, 0.75, 1.30), since half of tan 60 is sin 60; for -1.5 it is (0,
        // -0.75, -1.30), nearer the camera. Both rows lie inside the board's half length of 2 and
        // clear of the tile.
        float z = worldY * std::tan(glm::radians(60.0f));
        auto pixel = camera.WorldToScreenPoint({0, worldY * 0.5f, z * 0.5f});
        int y = static_cast<int>(pixel->y), width = 0;
        // Counts pixels of exactly the board's green, 0.6 * 255 = 153.
        for (int x = 0; x < shot.Width(); ++x)
            if (shot.At(x, y) == (Pixel{0, 153, 0, 255})) ++width;
        return width;
    };
    int far = rowWidth(1.5f), near = rowWidth(-1.5f);
    EXPECT_GT(far, 0);
    EXPECT_GT(near, far + 10);
}

} // namespace
} // namespace engine
