/*
 * Builds a small canvas with one labelled button and checks lookups, visibility, text, pixel
 * positions and presses against it. Each test gets a fresh fixture, changes one thing that could
 * stand in the way of a tap, such as a blocker, a group or an inactive panel, and looks at the
 * probe's answer. The click counter shows whether a press really arrived at the button,
 * independently of what the probe returns.
 */
#include "engine/testhost/InterfaceProbe.h"

#include "engine/testhost/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A screen canvas with a panel holding a "Save" button labelled "Guardar".
class InterfaceProbeTest : public testing::Test {
protected:
    InterfaceProbeTest() {
        canvas.AddComponent<Canvas>();
        Rectangle(panel, {0, 0}, {800, 800});
        // The button's centre lies 200 below the panel's, which gives the pixel test a position
        // other than the middle of the canvas.
        Rectangle(save, {0, -200}, {300, 120});
        save.AddComponent<Image>();
        button.onClick.AddListener([this] { ++clicks; });
        Rectangle(label, {0, 0}, {300, 120});
        label.AddComponent<Text>().SetText("Guardar");
        // The label covers the button exactly, so it is taken out of the raycast and the button's
        // image is left to receive the tap.
        label.GetComponent<Text>()->raycastTarget = false;
    }

    static void Rectangle(SceneObject& object, Vector2 position, Vector2 size) {
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
    }

    // Declaration order is construction order here: the UI system needs the host's runtime, the
    // probe needs both, and each object needs its parent. Destruction runs backwards, so the UI
    // system goes before the runtime it refers to.
    TestHost host;
    UiSystem ui{host.GetRuntime()};
    InterfaceProbe probe{host, ui};
    SceneObject& canvas = host.GetRuntime().CreateObject("Canvas");
    SceneObject& panel = host.GetRuntime().CreateObject("OptionsPopUp", &canvas);
    SceneObject& save = host.GetRuntime().CreateObject("Save", &panel);
    Button& button = save.AddComponent<Button>();
    SceneObject& label = host.GetRuntime().CreateObject("Label", &save);
    int clicks = 0;
};

TEST_F(InterfaceProbeTest, ClickPressesTheControlThroughThePointerRouting) {
    const std::int64_t frame = host.GetRuntime().GetTime().GetFrameCount();
    EXPECT_TRUE(probe.Click("OptionsPopUp/Save"));
    EXPECT_EQ(clicks, 1);
    // Exactly one frame must pass: with none the tap would still be waiting.
    EXPECT_EQ(host.GetRuntime().GetTime().GetFrameCount(), frame + 1) << "the press is handled in one frame";
    EXPECT_TRUE(probe.Click(button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceProbeTest, ABlockerOnTopFailsTheClickAndIsNamed) {
    SceneObject& blocker = host.GetRuntime().CreateObject("Blocker", &canvas);
    // The blocker is a later sibling of the panel and its 1080 by 1920 rectangle covers the
    // button's centre at (0, -200), so its image takes the tap.
    Rectangle(blocker, {0, 0}, {1080, 1920});
    blocker.AddComponent<Image>();

    const testing::AssertionResult result = probe.Click("Save");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("reaches no control: Canvas/Blocker (engine::Image) takes it"),
              std::string::npos)
        << result.message();
    // This frame would handle a tap that the refused click had fed, so the zero count proves that
    // none was.
    host.RunFrame();
    EXPECT_EQ(clicks, 0) << "a refused click taps nothing";
}

TEST_F(InterfaceProbeTest, AGroupThatTakesInteractivityAwayFailsTheClick) {
    panel.AddComponent<CanvasGroup>().interactable = false;
    // The group changes interactivity and leaves alpha alone, so the button stays shown while it
    // refuses the pointer.
    EXPECT_TRUE(probe.IsShown("Save"));
    EXPECT_FALSE(probe.IsInteractable("Save"));
    EXPECT_FALSE(probe.Click("Save"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceProbeTest, ShownFollowsTheHierarchyAndFadingGroups) {
    EXPECT_TRUE(probe.IsShown("OptionsPopUp"));
    EXPECT_TRUE(probe.IsInteractable("Save"));
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    // The group sits on the panel, so the button's own state is untouched and the result comes
    // from above it.
    group.alpha = 0;
    EXPECT_FALSE(probe.IsShown("Save"));
    group.alpha = 1;
    panel.SetActive(false);
    EXPECT_FALSE(probe.IsShown("Save"));
    EXPECT_FALSE(probe.IsInteractable("Save"));
    EXPECT_EQ(probe.Find("Save"), &save) << "hidden objects are still found";
    // With the panel inactive its button and image drop out of the raycast and no other graphic
    // lies at that pixel, hence "nothing" in place of a blocker's name.
    const testing::AssertionResult result = probe.Click("Save");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("reaches nothing"), std::string::npos) << result.message();
}

TEST_F(InterfaceProbeTest, ReadsTextsAndNamesByTheEndOfThePath) {
    EXPECT_EQ(probe.TextOf("Save"), "Guardar") << "the first shown text below";
    EXPECT_EQ(probe.TextOf("Save/Label"), "Guardar");
    EXPECT_EQ(probe.TextOf("OptionsPopUp"), "Guardar");
    EXPECT_EQ(probe.TextOf("Canvas/OptionsPopUp/Save"), "Guardar");
    // A Save exists, but its parent is OptionsPopUp, so the longer path does not match.
    EXPECT_EQ(probe.Find("Other/Save"), nullptr);
    EXPECT_EQ(probe.TextOf("Nowhere"), "");
    EXPECT_FALSE(probe.IsShown("Nowhere"));
    const testing::AssertionResult missing = probe.Click("Nowhere");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no object \"Nowhere\""), std::string::npos);
    // The label is found by its name but carries no Selectable, so the click fails before a pixel
    // is worked out.
    EXPECT_FALSE(probe.Click("Label")) << "a text is no control";
}

TEST_F(InterfaceProbeTest, PixelOfIsTheRectangleCentreInTheWindow) {
    const std::optional<Vector2> pixel = probe.PixelOf(save);
    ASSERT_TRUE(pixel);
    // The panel is centred on the canvas, so the button's offset from the panel is also its
    // position in the canvas's space.
    const Vector2 expected = ui.GetRouter().GetScreenFit().ToWindow({0, -200});
    EXPECT_NEAR(pixel->x, expected.x, 1e-3);
    EXPECT_NEAR(pixel->y, expected.y, 1e-3);
    // This object has neither a canvas above it nor a rectangle.
    EXPECT_FALSE(probe.PixelOf(host.GetRuntime().CreateObject("loose")));
}

} // namespace
} // namespace engine
