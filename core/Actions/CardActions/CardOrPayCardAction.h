// Draws another card for the player from deck 0; no money moves. With every
// card of that deck held, his stop is one without effect, so the host still
// hands back.
#pragma once

#include "core/Actions/CardActions/CardAction.h"

class CardOrPayCardAction : public CardAction {
 public:
  CardOrPayCardAction() = default;
  void DoAction(Game& game, Player& player) override;
};
