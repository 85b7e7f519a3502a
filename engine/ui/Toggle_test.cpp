/*
 * Drives a toggle by code and by simulated taps, recording each notification in order. The fixture
 * wires the graphics and listener, then runs a frame so that the toggle starts before a test body
 * begins.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

class ToggleTest : public ::testing::Test {
protected:
    ToggleTest() {
        toggle.graphic = &scene.Make("check", {}, {40, 40}, &toggle.GetObject()).AddComponent<Image>();
        toggle.targetGraphic = &toggle.GetObject().AddComponent<Image>();
        toggle.onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
        // Start hides the check mark to match the initial off state; CheckMarkFollowsTheState
        // expects that before it changes anything.
        scene.Frame();
    }
    UiTestScene scene;
    // Made from the scene, so it has to be declared after it.
    Toggle& toggle = scene.Make("toggle").AddComponent<Toggle>();
    std::vector<bool> changes;
};

// The tap turns the toggle off again, so the second SetIsOn(true) is a real change and gives the
// third entry.
TEST_F(ToggleTest, CodeChangesNotifyLikeTaps) {
    toggle.SetIsOn(true);
    scene.Tap({0, 0});
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(ToggleTest, SettingTheSameStateOrSilentlyNotifiesNothing) {
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.IsOn());
    // Already on from the silent change, so this returns early.
    toggle.SetIsOn(true);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, CheckMarkFollowsTheState) {
    EXPECT_FALSE(toggle.graphic->IsEnabled());
    toggle.SetIsOn(true);
    EXPECT_TRUE(toggle.graphic->IsEnabled());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.graphic->IsEnabled());
}

TEST_F(ToggleTest, NonInteractableToggleIgnoresTapsNotCode) {
    toggle.SetInteractable(false);
    scene.Tap({0, 0});
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

} // namespace
} // namespace engine
