// Moves the player forward to the first tile with id `tileId` (no move when
// the board has none).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Actions/CardActions/CardAction.h"

class MoveToCardAction : public CardAction {
 public:
  explicit MoveToCardAction(std::string tileId) : tileId(std::move(tileId)) {}
  void DoAction(Game& game, Player& player) override;
  // Steps forward from the player's tile to the target (0 when on it or when
  // the board has no such tile), without moving.
  std::int32_t GetMoveAmount(Game& game, Player& player) const;

 private:
  std::string tileId;
};
