/*
 * Checks which listeners a click runs, and when a tap becomes a click. Listeners append to a
 * string, so one comparison covers both who ran and in which order.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

class ButtonTest : public ::testing::Test {
protected:
    UiTestScene scene;
    Button& button = scene.Make("button").AddComponent<Button>();
    std::string calls;
};

TEST_F(ButtonTest, RemoveAllListenersKeepsTheSceneBoundOnes) {
    // Added before the scene listener, so running second shows that the kind decides and not the
    // order of adding.
    button.onClick.AddListener([&] { calls += "code "; });
    button.onClick.AddSceneListener([&] { calls += "scene "; });
    button.Click();
    EXPECT_EQ(calls, "scene code ") << "scene-bound listeners run first";

    button.onClick.RemoveAllListeners();
    calls.clear();
    button.Click();
    EXPECT_EQ(calls, "scene ");
    EXPECT_EQ(button.onClick.SceneListenerCount(), 1u);
    EXPECT_EQ(button.onClick.ListenerCount(), 0u);
}

TEST_F(ButtonTest, AClickRunsTheListenersPresentWhenItStarted) {
    // The usual rewiring: the listener clears its button and adds the next step.
    button.onClick.AddListener([&] {
        calls += "first ";
        // Clears the list in mid-click: "alsoFirst" still runs and "second" waits for the next
        // click, because the click works on its snapshot.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { calls += "second "; });
    });
    button.onClick.AddListener([&] { calls += "alsoFirst "; });
    button.Click();
    EXPECT_EQ(calls, "first alsoFirst ");
    calls.clear();
    button.Click();
    EXPECT_EQ(calls, "second ");
}

TEST_F(ButtonTest, ListenerMayDestroyTheButtonDuringTheClick) {
    button.onClick.AddListener([&] { button.GetObject().Destroy(); });
    // Runs after the first listener has destroyed the button's object, so a click has to carry on
    // without relying on that object.
    button.onClick.AddListener([&] { calls += "ran"; });
    button.Click();
    scene.Frame();
    EXPECT_EQ(calls, "ran");
}

TEST_F(ButtonTest, TapNeedsAShownInteractableButtonButClickFromCodeDoesNot) {
    button.onClick.AddListener([&] { calls += "x"; });
    // Sits on the canvas object, so its flag reaches the button only as an ancestor's group.
    CanvasGroup& group = scene.canvasObject->AddComponent<CanvasGroup>();
    struct Case {
        const char* what;
        bool interactable, groupInteractable, active, enabled;
        bool taps;
    };
    // Each row after the first turns off one condition, which shows that it blocks a tap by
    // itself.
    const Case cases[] = {
        {"plain", true, true, true, true, true},
        {"own flag off", false, true, true, true, false},
        {"group off", true, false, true, true, false},
        {"object hidden", true, true, false, true, false},
        {"component off", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        // All four are set for every row, so nothing carries over.
        button.SetInteractable(c.interactable);
        group.interactable = c.groupInteractable;
        button.GetObject().SetActive(c.active);
        button.SetEnabled(c.enabled);
        calls.clear();
        EXPECT_EQ(button.Tap(), c.taps) << c.what;
        EXPECT_EQ(calls, c.taps ? "x" : "") << c.what;
        calls.clear();
        button.Click();
        EXPECT_EQ(calls, "x") << c.what;
    }
}

} // namespace
} // namespace engine
