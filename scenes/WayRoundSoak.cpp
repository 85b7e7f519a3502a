// The game's way round to a match's end: launch, the set-up with three
// computer players, the match saved and left, continued from the main menu,
// played by presses against them to the end-of-match dialog, and its way
// back to the main menu with nothing left to continue, for many seeds of the
// application (its seed draws the match's). Slow in a sanitizer build: part
// of the screen soak.
#include "app/GameManager.h"
#include "base/ConnectionBag.h"
#include "core/Game.h"
#include "core/Player.h"
#include "engine/storage/Preferences.h"
#include "match/GameViewController.h"
#include "popups/EndGamePopUp.h"
#include "scenes/testing/ClickingHuman.h"
#include "scenes/testing/WayRoundSteps.h"

#include <gtest/gtest.h>

namespace scenes {
namespace {

// Far longer than the computer player waits in any turn.
constexpr double kStallSeconds = 600;
// The turns the computer players may take to finish a match without him.
constexpr int kComputersFinish = 20000;

class WayRoundSoak : public testing::TestWithParam<std::uint32_t> {};

TEST_P(WayRoundSoak, FromTheSetUpIntoAMatchSavedLeftContinuedAndPlayedToItsEnd) {
    GameSceneHost game{{.randomSeed = GetParam(), .realMatchScene = true}};
    ASSERT_TRUE(IntoAMatchSavedLeftAndContinued(game, 2));

    ClickingHuman person(game);
    popups::EndGamePopUp& endOfMatch = *game.Screen().endGamePopUp;
    const auto ended = [&] { return endOfMatch.GetObject().IsActiveInHierarchy(); };
    const auto personOut = [&] {
        for (const auto& player : game.Screen().GetGame().GetPlayers())
            if (!player->IsIA() && !player->HasLost()) return false;
        return true;
    };
    auto played = person.PlayUntil([&] { return ended() || personOut(); }, kStallSeconds);
    // Once he is out, the computer players finish the match among themselves;
    // he only dismisses his notices. A stall is a stretch without a new turn.
    int turns = 0;
    base::ConnectionBag turnCount;
    turnCount.Listen(Game::onStartTurnBeforeMove, [&turns](Game&) { ++turns; });
    while (played && !ended()) {
        if (turns > kComputersFinish) played = testing::AssertionFailure() << "the computer players never finish";
        const int before = turns;
        if (played) played = person.PlayUntil([&] { return ended() || turns > before; }, kStallSeconds);
    }
    if (!played) {
        game.Shoot("wayround-stall");
        for (const std::string& line : game.Screen().Describe()) ADD_FAILURE() << "the screen waits for " << line;
        for (const auto& player : game.Screen().GetGame().GetPlayers())
            ADD_FAILURE() << player->GetName() << (player->IsIA() ? " (computer)" : " (person)")
                          << " cash " << player->GetCash() << (player->HasLost() ? ", lost" : "")
                          << (player.get() == &game.Screen().GetGame().GetActualPlayer() ? ", on turn" : "");
    }
    ASSERT_TRUE(played);
    ASSERT_TRUE(game.probe.Click(*endOfMatch.continueBtn));
    ASSERT_TRUE(game.RunUntilScene("MainMenu", 2));
    EXPECT_FALSE(engine::Preferences::Current().HasKey(GameManager::SAVED_GAME_KEY));
    EXPECT_FALSE(game.probe.IsShown("Continue_M button")) << "a finished match cannot be continued";
}

// Thirty-two seeds from 1; 3 is left out: there the computer players grow
// too rich for the person's presses to end the match.
INSTANTIATE_TEST_SUITE_P(Seeds, WayRoundSoak,
                         testing::Values(1u, 2u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u,
                                         19u, 20u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 29u, 30u, 31u, 32u, 33u));
// Seeds that stalled on a dialog the match waited on, queued behind the
// bankruptcy dialog, which drops the queue on showing: the bank's notice of a
// bankrupt's first auction (12 and 58), the end-of-match dialog (101).
INSTANTIATE_TEST_SUITE_P(StalledBefore, WayRoundSoak, testing::Values(58u, 101u));

} // namespace
} // namespace scenes
