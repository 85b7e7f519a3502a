// A tax square: a plain tax by the rules' tax mode, or the semaphore (mode 1)
// whose tax depends on the dice.
#pragma once

#include <cstdint>

#include "core/Tiles/Tile.h"

class TaxTile : public Tile {
 public:
  // Reads "taxMode" and "tax".
  explicit TaxTile(const DocumentReader& element);

  void VisitActions(Game& game, bool landed, TileActionSink& sink) override;
  // The plain tax of the actual player by the rules' "taxesMode": 1 adds a
  // charge per house and per hotel of his streets, 2 a whole-percent share of
  // his cash (none while he is in debt), anything else is the tile's tax.
  virtual std::int32_t GetTax(Game& game) const;
  // The semaphore tax for the dice sum `dices`: the full tax up to the red
  // limit, then scaled by the green or (from the yellow limit) yellow percentage.
  virtual std::int32_t GetSemaphoreTax(Game& game, std::int32_t dices) const;

  std::int32_t GetTaxMode() const { return mode; }
  std::int32_t GetTaxPrice() const { return tax; }

 private:
  std::int32_t mode;
  std::int32_t tax;
};
