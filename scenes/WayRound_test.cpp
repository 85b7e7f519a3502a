// The game's way round by presses alone: launch, the set-up, the match, its
// options to save and leave, the main menu's continue back into the same
// match, a few turns played by presses, and out again without saving.
#include "app/GameManager.h"
#include "engine/storage/Preferences.h"
#include "match/GameViewController.h"
#include "scenes/testing/ClickingHuman.h"
#include "scenes/testing/WayRoundSteps.h"

#include <gtest/gtest.h>

namespace scenes {
namespace {

// Far longer than the computer player waits in any turn.
constexpr double kStallSeconds = 600;
constexpr std::int32_t kTurnsPlayed = 4;

TEST(WayRoundTest, FromTheSetUpIntoAMatchSavedLeftContinuedPlayedAndLeftWithoutSaving) {
    GameSceneHost game{{.realMatchScene = true}};
    ASSERT_TRUE(IntoAMatchSavedLeftAndContinued(game));

    ClickingHuman person(game);
    HostProtocol& protocol = game.Screen().GetProtocol();
    const std::int32_t turnsBefore = protocol.TurnsPlayed();
    ASSERT_TRUE(person.PlayUntil([&] { return protocol.TurnsPlayed() >= turnsBefore + kTurnsPlayed; }, kStallSeconds));
    EXPECT_GT(person.Presses(), 0);

    ASSERT_TRUE(LeaveTheMatch(game, "DontSave_M button"));
    EXPECT_FALSE(engine::Preferences::Current().HasKey(GameManager::SAVED_GAME_KEY));
    EXPECT_FALSE(game.probe.IsShown("Continue_M button")) << "nothing left to continue";
}

} // namespace
} // namespace scenes
