// Moves the player forward to the next company tile.
#pragma once

#include <cstdint>

#include "Actions/CardActions/CardAction.h"

class MoveToNextCompanyCardAction : public CardAction {
 public:
  MoveToNextCompanyCardAction() = default;
  void DoAction(Game& game, Player& player) override;
  // Steps forward (at least 1) to the next company, without moving.
  std::int32_t GetMoveAmount(Game& game, Player& player) const;

};
