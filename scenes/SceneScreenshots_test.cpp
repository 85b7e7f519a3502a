/*
 * Walks through the menus as a player would and saves a picture of each state, once per window
 * size. A failed click or wait ends the test early, so later pictures are never taken from the
 * wrong state. At the end the log must hold no warnings and no missing text keys.
 */
#include "app/GameManager.h"
#include "engine/storage/Preferences.h"
#include "scenes/RoulettePanel.h"
#include "scenes/SelectionMenuController.h"
#include "scenes/testing/GameSceneHost.h"

#include <gtest/gtest.h>

#include <string>

namespace scenes {
namespace {

// The name goes into both the picture's file name and the test's name, and GoogleTest accepts only
// letters, digits and underscores in the latter.
struct Window {
    const char* name;
    int width, height;
};

std::string NameOf(const testing::TestParamInfo<Window>& info) { return info.param.name; }

// Every scene and panel up to the match, at the reference size and in a small
// landscape window; the pictures and texts are all found.
class SceneScreenshots : public testing::TestWithParam<Window> {
protected:
    GameSceneHost game{{.width = GetParam().width, .height = GetParam().height, .language = app::Language::English}};

    void Shoot(const std::string& state) { game.Shoot(state + "-" + GetParam().name); }
    void ExpectEverythingFound() {
        EXPECT_EQ(game.host.GetLog().Count(engine::LogLevel::Warning), 0);
        EXPECT_FALSE(game.host.GetLog().Contains(engine::LogLevel::Info, "missing key"));
    }
};

TEST_P(SceneScreenshots, TheStartUpAndTheMainMenu) {
    game.Start();
    game.RunGameSeconds(1);
    Shoot("Splash");
    ASSERT_TRUE(game.RunUntilScene("MainMenu", 5));
    // An empty object is enough to count as a saved game for the menu but holds no match, which
    // leads to the refused state pictured below.
    engine::Preferences::Current().SetString(GameManager::SAVED_GAME_KEY, "{}");
    game.GetRuntime().LoadScene(GameManager::SCENE_MAINMENU_KEY);
    // The scene being left is also called "MainMenu", so without a frame in between the wait below
    // could be met by the old one.
    game.host.RunFrame();
    ASSERT_TRUE(game.RunUntilScene("MainMenu", 1));
    game.RunGameSeconds(0.5);
    Shoot("MainMenu");
    ASSERT_TRUE(game.Click("Continue_M button"));
    Shoot("MainMenu-Refused");
    ExpectEverythingFound();
}

TEST_P(SceneScreenshots, TheSetUpPanelsAndTheWheelAtRest) {
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(game.Click("Play_M button"));
    ASSERT_TRUE(game.RunUntilScene("SelectionMenu", 2));
    game.RunGameSeconds(0.5);
    Shoot("Seats");
    // Seat 3 starts empty, so its Add button is there to open the chooser.
    ASSERT_TRUE(game.Click("Seat 3/Add"));
    game.RunGameSeconds(0.5);
    Shoot("Seats-Chooser");
    ASSERT_TRUE(game.Click("Computer_M button"));
    game.RunGameSeconds(0.5);
    ASSERT_TRUE(game.Click("Rules_M button"));
    game.RunGameSeconds(0.5);
    ASSERT_TRUE(game.Click("useAutoAuction/Info"));
    game.RunGameSeconds(0.5);
    Shoot("Rules");
    ASSERT_TRUE(game.Click("RulesPanel/Back_M button"));
    // Outlasts both delays of leaving the rules: the seats appear after 0.5 s and the rules go
    // after 0.9 s.
    game.RunGameSeconds(1);
    ASSERT_TRUE(game.Click("Next_M button"));
    game.RunGameSeconds(0.5);
    Shoot("Wheel");
    ASSERT_TRUE(game.Click("Roulette"));
    RoulettePanel* panel = game.Find<RoulettePanel>();
    // The spin is awaited by its state and not by a fixed time; 20 s is only the limit.
    ASSERT_TRUE(game.RunUntil([&] { return !panel->IsSpinPending(); }, 20));
    game.RunGameSeconds(2);
    Shoot("Wheel-AtRest");
    ExpectEverythingFound();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, SceneScreenshots,
                         testing::Values(Window{"Reference", 1080, 1920}, Window{"SmallLandscape", 800, 450}), NameOf);

} // namespace
} // namespace scenes
