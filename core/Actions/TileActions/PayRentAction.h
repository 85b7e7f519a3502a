// Stopping on another player's street: pays its rent to the owner, records the
// owner as creditor and raises onPayRent.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class ObtainableTile;

class PayRentAction final : public CopyableTileAction<PayRentAction> {
 public:
  explicit PayRentAction(ObtainableTile& tile) : tile(tile) {}
  void DoAction(Game& game, Player& player) override;

 private:
  ObtainableTile& tile;
};
