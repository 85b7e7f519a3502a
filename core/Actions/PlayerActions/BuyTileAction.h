// Buys the landed property for the actual player: price to the bank pot, the
// tile to him, onTileBought, then the state StartTurnAfterMove.
#pragma once

#include "core/Actions/PlayerActions/PlayerAction.h"

class Player;

class BuyTileAction : public PlayerAction {
 public:
  explicit BuyTileAction(ObtainableTile& tile) : PlayerAction(tile) {}

  bool DoAction(Game& game) override;
  BuyTileAction* AsPurchase() override { return this; }
  // A purchase for any player without event or state change (the properties
  // dealt at the start of a match); false when the tile has an owner.
  bool DoAction(Game& game, Player& newPlayer);

 private:
  // The price from the buyer to the bank pot, the tile to the buyer.
  void Transfer(Game& game, Player& buyer);
};
