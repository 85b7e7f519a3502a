/*
 * Taps through whole scenes and checks which button's onClick runs. RoutingScene supplies two
 * overlapping buttons that append their names to a string, so the string shows both who was
 * clicked and in what order. The cover cases change what lies on top before one tap at the centre.
 * The last two tests cover the world canvas path through the camera and the pixel mapping of a
 * window wider than the layout.
 */
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

// Two overlapping buttons: "under" drawn first, "over" drawn later (on top),
// both covering the canvas point (0, 0).
class RoutingScene {
public:
    RoutingScene() {
        // Under spans -200 to 200 on both axes; over spans -50 to 150 in x and -100 to 100 in y.
        // So (0, 0) lies in both and (-150, 0) only in under.
        under = &MakeButton("under", {0, 0}, {400, 400});
        over = &MakeButton("over", {50, 0}, {200, 200});
    }

    Button& MakeButton(const std::string& name, Vector2 position, Vector2 size, SceneObject* parent = nullptr) {
        SceneObject& object = scene.Make(name, position, size, parent);
        Button& button = object.AddComponent<Button>();
        button.targetGraphic = &object.AddComponent<Image>();
        // The listener holds this, so the RoutingScene must stay at the same address while its
        // buttons can be clicked. The name is copied, as the parameter ends with the call.
        button.onClick.AddListener([this, name] { clicks += name + " "; });
        return button;
    }

    UiTestScene scene;
    Button* under = nullptr;
    Button* over = nullptr;
    std::string clicks;
};

TEST(PointerRouterTest, PressGoesToTheTopmostShownControl) {
    RoutingScene s;
    s.scene.Tap({0, 0});
    EXPECT_EQ(s.clicks, "over ");
    s.scene.Tap({-150, 0});
    EXPECT_EQ(s.clicks, "over under ") << "outside the top button the lower one takes it";
    s.over->GetObject().SetActive(false);
    s.scene.Tap({0, 0});
    EXPECT_EQ(s.clicks, "over under under ");
    // Under reaches up only to y 200, so y 600 meets no graphic.
    s.scene.Tap({0, 600});
    EXPECT_EQ(s.clicks, "over under under ") << "nothing there";
}

TEST(PointerRouterTest, ReleaseAwayFromThePressedControlDoesNotClick) {
    RoutingScene s;
    Input& input = s.scene.runtime.GetInput();
    // Press and release are fed in separate frames, so the router has to remember the control from
    // one Update to the next.
    input.FeedPointerDown(s.scene.PixelOf({0, 0}));
    s.scene.Frame();
    input.FeedPointerUp(s.scene.PixelOf({0, 700}));
    s.scene.Frame();
    EXPECT_EQ(s.clicks, "");
}

// One arrangement and the click string it should give. The arrange member is a plain function
// pointer, so the lambdas in the table cannot capture anything and get the scene as their
// argument.
struct CoverCase {
    const char* what;
    void (*arrange)(RoutingScene&);
    const char* clicked;
};

class PointerCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(PointerCoverTest, WhatLiesOnTopDecidesWhetherThePressPassesThrough) {
    RoutingScene s;
    GetParam().arrange(s);
    s.scene.Tap({0, 0});
    EXPECT_EQ(s.clicks, GetParam().clicked) << GetParam().what;
}

// An empty string comes about in two ways. A non-interactable button stops the climb at once. A
// switched-off button is passed over, but its picture has already won the raycast, and the climb
// goes through parents only, so under, which is not a parent, is never asked.
INSTANTIATE_TEST_SUITE_P(
    Covers, PointerCoverTest,
    ::testing::Values(
        CoverCase{"non-interactable top button swallows", [](RoutingScene& s) { s.over->SetInteractable(false); }, ""},
        CoverCase{"top graphic that ignores presses lets them through",
                  [](RoutingScene& s) { s.over->targetGraphic->raycastTarget = false; }, "under "},
        CoverCase{"switched-off top button's picture still covers",
                  [](RoutingScene& s) { s.over->SetEnabled(false); }, ""},
        CoverCase{"group that blocks nothing lets presses through",
                  [](RoutingScene& s) { s.over->GetObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
                  "under "},
        CoverCase{"non-interactable group swallows",
                  [](RoutingScene& s) { s.over->GetObject().AddComponent<CanvasGroup>().interactable = false; }, ""},
        CoverCase{"blocker over everything swallows",
                  [](RoutingScene& s) { s.scene.Make("blocker", {0, 0}, {1080, 1920}).AddComponent<Image>(); }, ""},
        CoverCase{"text on a button presses the button",
                  [](RoutingScene& s) {
                      // The label is a child of the button's object, so the climb from the text
                      // graphic reaches the button.
                      s.scene.Make("label", {0, 0}, {100, 40}, &s.over->GetObject()).AddComponent<Text>();
                  },
                  "over "},
        CoverCase{"higher canvas on top wins",
                  [](RoutingScene& s) {
                      // Order 5 against 0 makes the router try this canvas first, though the
                      // scene's own canvas also has buttons at the point.
                      SceneObject& top = s.scene.runtime.CreateObject("top canvas");
                      top.AddComponent<Canvas>().sortingOrder = 5;
                      s.scene.canvas->sortingOrder = 0;
                      s.MakeButton("dialog", {0, 0}, {100, 100}, &top);
                  },
                  "dialog "}));

// Tile views on a world canvas lying in the z = 0 plane, seen by the main
// camera from z -100: presses on the screen reach them through the camera.
TEST(PointerRouterTest, WorldCanvasTilesAreHitThroughTheCamera) {
    UiTestScene scene;
    // Screen canvases are asked before world ones, so the scene's own is taken out of play.
    scene.canvasObject->SetActive(false);
    SceneObject& eye = scene.runtime.CreateObject("camera");
    eye.GetTransform().SetPosition({0, 0, -100});
    eye.AddComponent<Camera>();
    SceneObject& board = scene.runtime.CreateObject("board");
    board.AddComponent<Canvas>(CanvasMode::World);
    board.GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    std::string clicks;
    for (int i = 0; i < 2; ++i) {
        // Tiles 30 wide centred at -20 and 20 span -35 to -5 and 5 to 35, so they do not overlap.
        SceneObject& tile = scene.Make("tile" + std::to_string(i), {i == 0 ? -20.0f : 20.0f, 0}, {30, 30}, &board);
        tile.AddComponent<Image>();
        // The index is captured by value because the loop variable is gone by the time a click
        // runs.
        tile.AddComponent<Button>().onClick.AddListener([&clicks, i] { clicks += std::to_string(i); });
    }
    scene.Frame();
    Camera* camera = Camera::Main(scene.runtime);
    auto left = camera->WorldToScreenPoint({-20, 0, 0});
    auto right = camera->WorldToScreenPoint({20, 0, 0});
    ASSERT_TRUE(left && right);
    // Down and up are fed before a single frame, so each pass is a whole tap inside one Update.
    // Right, left, right gives 1, 0, 1.
    for (auto point : {*right, *left, *right}) {
        scene.runtime.GetInput().FeedPointerDown({point.x, point.y});
        scene.runtime.GetInput().FeedPointerUp({point.x, point.y});
        scene.Frame();
    }
    EXPECT_EQ(clicks, "101");
    EXPECT_EQ(scene.ui.GetRouter().ControlAt({5, 5}), nullptr) << "the sky holds nothing";
}

TEST(PointerRouterTest, LetterboxedWindowMapsPixelsToTheReferenceLayout) {
    RoutingScene s;
    s.scene.ui.GetRouter().SetWindowSize(2000, 1920); // wider than portrait: bars left and right
    const ScreenFit& fit = s.scene.ui.GetRouter().GetScreenFit();
    // The height fits exactly, 1920 to 1920, so the scale is 1, and the spare width of 2000 - 1080
    // = 920 is split into two bars of 460.
    EXPECT_FLOAT_EQ(fit.scale, 1.0f);
    EXPECT_FLOAT_EQ(fit.offsetX, 460.0f);
    // Pixel 1050 less the bar of 460 is 590 from the layout's left edge, which is 50 from its
    // centre and inside over.
    EXPECT_EQ(s.scene.ui.GetRouter().ControlAt({1000 + 50, 960}), s.over);
    EXPECT_EQ(s.scene.ui.GetRouter().ControlAt({100, 960}), nullptr) << "in the bar";
}

} // namespace
} // namespace engine
