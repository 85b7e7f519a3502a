// A tax square: a plain tax by the rules' tax mode, or the semaphore (mode 1)
// whose tax depends on the dice.
#pragma once

#include <cstdint>

#include "Tiles/Tile.h"

class TaxTile : public Tile {
 public:
  // Reads "taxMode" and "tax".
  explicit TaxTile(const DocumentReader& element);

  TileActions GetActions(Game& game, bool landed) override;
  // The plain tax of the actual player.
  virtual std::int32_t GetTax(Game& game) const;
  // The semaphore tax for the dice sum `dices`.
  virtual std::int32_t GetSemaphoreTax(Game& game, std::int32_t dices) const;

  std::int32_t GetTaxMode() const { return mode; }
  std::int32_t GetTaxPrice() const { return tax; }

 private:
  std::int32_t mode;
  std::int32_t tax;
};
