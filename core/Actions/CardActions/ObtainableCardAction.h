// The action of a kept card: it knows the card's keeper.
#pragma once

#include "core/Actions/CardActions/CardAction.h"

class ObtainableCardAction : public CardAction {
 public:
  explicit ObtainableCardAction(Player* owner) : owner(owner) {}

  Player* GetOwner() const { return owner; }

 protected:
  Player* owner;
};
