// Stopping on free parking: pays out the pots or a fixed amount by the rules'
// free-parking effect, or raises onNothingHappensFreeParking.
#pragma once

#include <cstdint>

#include "core/Actions/TileActions/TileAction.h"

class FreeParkingTile;

class FreeParkingAction : public CopyableTileAction<FreeParkingAction> {
 public:
  explicit FreeParkingAction(FreeParkingTile& freeParkingTile) : freeParkingTile(freeParkingTile) {}
  void DoAction(Game& game, Player& player) override;

  // Return a pot and set it to 0.
  std::int32_t GetBankAmount(Game& game);
  std::int32_t GetTaxAmount(Game& game);

 private:
  FreeParkingTile& freeParkingTile;
};
