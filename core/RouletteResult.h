// The outcome of one spin of the roulette wheel.
#pragma once

#include <cstdint>

enum class RouletteResult : std::int32_t {
  NoWinNoLose = 0,
  WinDouble = 1,
  WinTriple = 2,
  DoubleBid = 3,
  LoseAll = 4,
  LoseFixedAmount = 5,
  LoseDoubleFixedAmount = 6,
};
