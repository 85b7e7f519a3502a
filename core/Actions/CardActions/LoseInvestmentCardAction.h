// The player loses one of his investments, drawn at random.
#pragma once

#include "core/Actions/CardActions/CardAction.h"

class LoseInvestmentCardAction : public CardAction {
 public:
  LoseInvestmentCardAction() = default;
  void DoAction(Game& game, Player& player) override;
};
