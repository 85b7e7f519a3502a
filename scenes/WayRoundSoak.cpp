// The game's way round to a match's end: launch, the set-up, the match saved
// and left, continued from the main menu, played by presses against the
// computer player to the end-of-match dialog, and its way back to the main
// menu with nothing left to continue. Slow in a sanitizer build: part of the
// screen soak.
#include "app/GameManager.h"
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

TEST(WayRoundSoak, FromTheSetUpIntoAMatchSavedLeftContinuedAndPlayedToItsEnd) {
    GameSceneHost game{{.realMatchScene = true}};
    ASSERT_TRUE(IntoAMatchSavedLeftAndContinued(game));

    ClickingHuman person(game);
    popups::EndGamePopUp& endOfMatch = *game.Screen().endGamePopUp;
    ASSERT_TRUE(person.PlayUntil([&] { return endOfMatch.GetObject().IsActiveInHierarchy(); }, kStallSeconds));
    ASSERT_TRUE(game.probe.Click(*endOfMatch.continueBtn));
    ASSERT_TRUE(game.RunUntilScene("MainMenu", 2));
    EXPECT_FALSE(engine::Preferences::Current().HasKey(GameManager::SAVED_GAME_KEY));
    EXPECT_FALSE(game.probe.IsShown("Continue_M button")) << "a finished match cannot be continued";
}

} // namespace
} // namespace scenes
