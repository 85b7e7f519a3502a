// The player receives the amount of his largest investment.
#pragma once

#include "core/Actions/CardActions/CardAction.h"

class ReceiveHalfInvestmentCardAction : public CardAction {
 public:
  ReceiveHalfInvestmentCardAction() = default;
  void DoAction(Game& game, Player& player) override;
};
