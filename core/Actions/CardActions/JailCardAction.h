// Frees the player from jail and gives the first jail card of his hand back to its deck's discard pile.
#pragma once

#include "core/Actions/CardActions/ObtainableCardAction.h"

class JailCardAction : public ObtainableCardAction {
 public:
  explicit JailCardAction(Player* owner) : ObtainableCardAction(owner) {}

  void DoAction(Game& game, Player& player) override;
};
