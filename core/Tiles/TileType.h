// The kind of a board square: the "type" number of a tile element of the board document.
#pragma once

#include <cstdint>

enum class TileType : std::int32_t {
  Salary = 0,
  Building = 1,
  Jail = 2,
  GoToJail = 3,
  Free = 4,
  Company = 5,
  Tax = 6,
  Card = 7,
  Roulette = 8,
};

inline constexpr std::int32_t kTileTypeCount = 9;
