// The phase of the actual player's turn; saved in the match document as its number.
#pragma once

#include <cstdint>

enum class GameState : std::int32_t {
  StartTurnBeforeMove = 0,  // the actual player has not thrown yet
  EmptyObtainable = 1,      // he stands on an unowned property and must choose
  StartTurnAfterMove = 2,   // he has moved and may build, trade or end the turn
};
