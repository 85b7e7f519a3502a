// Clears the match's moved flag, so the actual player may throw again.
#pragma once

#include "core/Actions/CardActions/CardAction.h"

class ThrowDicesCardAction : public CardAction {
 public:
  ThrowDicesCardAction() = default;
  void DoAction(Game& game, Player& player) override;
};
