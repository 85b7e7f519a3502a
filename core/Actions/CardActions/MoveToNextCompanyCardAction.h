// Moves the player forward to the next company tile (no move on a board
// without companies).
#pragma once

#include <cstdint>

#include "core/Actions/CardActions/CardAction.h"

class MoveToNextCompanyCardAction : public CardAction {
 public:
  MoveToNextCompanyCardAction() = default;
  void DoAction(Game& game, Player& player) override;
  // Steps forward (at least 1) to the next company, without moving; 0 on a
  // board without companies.
  std::int32_t GetMoveAmount(Game& game, Player& player) const;
};
