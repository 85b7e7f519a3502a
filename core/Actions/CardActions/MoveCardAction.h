// Moves the player `moveAmount` tiles forward (Game::CardMove).
#pragma once

#include <cstdint>

#include "core/Actions/CardActions/CardAction.h"

class MoveCardAction : public CardAction {
 public:
  explicit MoveCardAction(std::int32_t moveAmount) : moveAmount(moveAmount) {}
  void DoAction(Game& game, Player& player) override;

 private:
  std::int32_t moveAmount;
};
