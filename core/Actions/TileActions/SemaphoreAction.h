// Stopping on a semaphore tax tile: raises onSemaphore with a copy of this
// action (shared, so the host may keep it past the walk) and lets the host
// charge the dice-dependent tax through PayTax.
#pragma once

#include <cstdint>

#include "core/Actions/TileActions/TileAction.h"

class TaxTile;

class SemaphoreAction : public CopyableTileAction<SemaphoreAction> {
 public:
  explicit SemaphoreAction(TaxTile& tile) : tile(tile) {}

  void DoAction(Game& game, Player& player) override;
  // Charges the semaphore tax for the dice sum `dices` when it is above 0.
  virtual void PayTax(Game& game, Player& player, std::int32_t dices);

  TaxTile& GetTile() const { return tile; }

 private:
  TaxTile& tile;
};
