#pragma once
// Test helper: the steps of the game's way round taken by presses, on the
// host with the real match scene.

#include "scenes/testing/GameSceneHost.h"

#include <gtest/gtest.h>

namespace scenes {

// Launch, the set-up (with `addedComputers` computer players in the empty
// seats), the match, its options saving and leaving, and the main menu's
// continue into the same match.
testing::AssertionResult IntoAMatchSavedLeftAndContinued(GameSceneHost& game, int addedComputers = 0);
// The options of the match, the way to the main menu with `answer` to the
// save question, and the main menu.
testing::AssertionResult LeaveTheMatch(GameSceneHost& game, const char* answer);

} // namespace scenes
