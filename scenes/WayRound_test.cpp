// The game's way round by presses alone: launch, the set-up, the match, its
// options to save and leave, the main menu's continue back into the same
// match, and out again without saving.
#include "app/GameManager.h"
#include "core/Game.h"
#include "core/Player.h"
#include "engine/storage/Preferences.h"
#include "match/GameViewController.h"
#include "scenes/testing/GameSceneHost.h"
#include "scenes/testing/SetUpSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes {
namespace {

struct Seated {
    std::string name;
    std::int32_t cash;

    bool operator==(const Seated&) const = default;
};

std::vector<Seated> SeatsOf(const Game& match) {
    std::vector<Seated> seats;
    for (const auto& player : match.GetPlayers()) seats.push_back({player->GetName(), player->GetCash()});
    return seats;
}

// The options of the match, then the way to the main menu.
testing::AssertionResult LeaveTheMatch(GameSceneHost& game, const char* answer) {
    for (const std::string path : {"options button", "Toggles/BackToMainMenu button"})
        if (testing::AssertionResult pressed = game.Click(path); !pressed) return pressed;
    if (testing::AssertionResult pressed = game.Click(std::string("Save question/") + answer); !pressed)
        return pressed;
    return game.RunUntilScene("MainMenu", 2);
}

TEST(WayRoundTest, FromTheSetUpIntoAMatchSavedLeftContinuedAndLeftWithoutSaving) {
    GameSceneHost game{{.realMatchScene = true}};
    SetUpSteps steps{game};
    ASSERT_TRUE(steps.ToSetUp());
    ASSERT_TRUE(steps.OpenWheel());
    ASSERT_TRUE(steps.SpinToRest());
    ASSERT_TRUE(game.Click("Start_M button"));
    ASSERT_TRUE(game.RunUntilScene("InGame", 2));
    game.RunGameSeconds(3);

    ASSERT_TRUE(LeaveTheMatch(game, "Save_M button"));
    ASSERT_TRUE(engine::Preferences::Current().HasKey(GameManager::SAVED_GAME_KEY));
    const std::vector<Seated> saved = SeatsOf(*GameManager::instance()->game);
    EXPECT_TRUE(game.probe.IsShown("Continue_M button"));

    ASSERT_TRUE(game.Click("Continue_M button"));
    ASSERT_TRUE(game.RunUntilScene("InGame", 2));
    EXPECT_TRUE(GameManager::instance()->isSavedGame);
    EXPECT_EQ(SeatsOf(game.Find<match::GameViewController>()->GetGame()), saved) << "the same match goes on";
    game.RunGameSeconds(3);

    ASSERT_TRUE(LeaveTheMatch(game, "DontSave_M button"));
    EXPECT_FALSE(engine::Preferences::Current().HasKey(GameManager::SAVED_GAME_KEY));
    EXPECT_FALSE(game.probe.IsShown("Continue_M button")) << "nothing left to continue";
}

} // namespace
} // namespace scenes
