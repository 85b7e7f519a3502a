// The player pays the amount of his smallest investment to the bank pot.
#pragma once

#include "core/Actions/CardActions/CardAction.h"

class PayInvestmentCardAction : public CardAction {
 public:
  PayInvestmentCardAction() = default;
  void DoAction(Game& game, Player& player) override;
};
