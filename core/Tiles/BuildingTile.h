// A street: rent by number of buildings, built evenly over its colour group.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Tiles/ObtainableTile.h"

class BuildingTile : public ObtainableTile {
 public:
  // Reads "rents", "maxBuiltHouses", "builtHouses" and "pricePerHouseType"
  // besides the property keys; refuses (DocumentError) a rent list shorter
  // than maxBuiltHouses + 1 or a building count outside 0..maxBuiltHouses.
  explicit BuildingTile(const DocumentReader& element);

  std::int32_t GetFullMortgagePrice() const override;
  std::int32_t GetMortgage() override;
  void SetOwner(Game& game, Player* player) override;
  // rents[builtHouses], doubled without buildings when the owner holds the whole group.
  std::int32_t GetRent(Game& game) const override;
  virtual const std::vector<std::int32_t>& GetRents() const;

  std::int32_t GetMaxAmountBuilt() const { return maxBuiltHouses; }
  std::int32_t GetAmountBuilt() const { return builtHouses; }
  void SetAmountBuilt(std::int32_t amount) { builtHouses = amount; }
  const std::vector<std::int32_t>& GetRentPrices() const { return *rents; }
  std::int32_t GetPricePerBuild() const { return pricePerHouseType; }
  // Adds one building without any test or charge.
  void Build() { ++builtHouses; }

  BuildingTile* AsBuilding() override { return this; }
  const BuildingTile* AsBuilding() const override { return this; }

 private:
  PrototypePart<std::vector<std::int32_t>> rents;
  std::int32_t maxBuiltHouses;
  std::int32_t builtHouses;
  std::int32_t pricePerHouseType;
};
