// Stopping on another player's company: pays its fee to the owner, records the
// owner as creditor, raises onPayCompany and marks company travel when the rule is on.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class ObtainableTile;

class PayCompanyAction final : public CopyableTileAction<PayCompanyAction> {
 public:
  explicit PayCompanyAction(ObtainableTile& tile) : tile(tile) {}
  void DoAction(Game& game, Player& player) override;

 private:
  ObtainableTile& tile;
};
