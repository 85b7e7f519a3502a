// Stopping on a plain tax tile: pays its tax to the taxes pot, records the bank
// as creditor and raises onPayTax with minus the tax.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class TaxTile;

class PayTaxAction : public CopyableTileAction<PayTaxAction> {
 public:
  explicit PayTaxAction(TaxTile& tile) : tile(tile) {}
  void DoAction(Game& game, Player& player) override;

 private:
  TaxTile& tile;
};
