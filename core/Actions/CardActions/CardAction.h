// One effect of a drawn or kept card on a player; cards hand out fresh ones
// and the host runs them after showing the card.
#pragma once

#include "core/Recycled.h"

class Game;
class Player;

class CardAction : public Recycled {
 public:
  virtual ~CardAction() = default;
  // `player` is the drawer, or the keeper using a kept card.
  virtual void DoAction(Game& game, Player& player) = 0;
};
