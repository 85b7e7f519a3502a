// Auctions the landed property among the players who have not lost, the
// actual player bidding first; the state stays EmptyObtainable until it ends.
#pragma once

#include "core/Actions/PlayerActions/PlayerAction.h"

class StartAuctionAction : public PlayerAction {
 public:
  explicit StartAuctionAction(ObtainableTile& tile) : PlayerAction(tile) {}

  bool DoAction(Game& game) override;
  StartAuctionAction* AsAuction() override { return this; }
};
