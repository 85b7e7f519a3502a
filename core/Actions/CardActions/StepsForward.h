// Counting tiles forward along the ring from a player's tile to the first tile
// that matches, for the card actions that move a player to a target. The
// search stops after one lap, so a target missing from the board is no match.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/Tile.h"

// Steps from `player`'s tile to the first matching tile, looking from
// `firstStep` steps ahead (0: the tile he stands on); none within one lap.
template <typename Matches>
std::optional<std::int32_t> StepsForward(const Game& game, const Player& player, std::int32_t firstStep,
                                         Matches matches) {
  const auto& board = game.GetBoard();
  const auto size = static_cast<std::int32_t>(board.size());
  const Tile* position = player.GetPosition();
  if (size == 0 || position == nullptr || position->GetBoardIndex() < 0) return std::nullopt;
  for (std::int32_t step = firstStep; step < firstStep + size; ++step) {
    const Tile& tile = *board[static_cast<std::size_t>((position->GetBoardIndex() + step) % size)];
    if (matches(tile)) return step;
  }
  return std::nullopt;
}
