// Does nothing: the host sends the player to the roulette by the card kind.
#pragma once

#include "core/Actions/CardActions/CardAction.h"

class RouletteCardAction : public CardAction {
 public:
  RouletteCardAction() = default;
  void DoAction(Game& game, Player& player) override;
};
