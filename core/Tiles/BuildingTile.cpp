/*
 * Derives a street's rent and mortgage value from its building count, and keeps the colour group
 * together: selling to the bank or changing owner empties all streets of the group, not just this
 * one. The constructor guarantees a rent for each count from 0 to maxBuiltHouses, but later
 * changes of the count are not checked against that range.
 */
#include "core/Tiles/BuildingTile.h"

#include <algorithm>
#include <string>

#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Neighbor.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Saturate.h"

namespace {

// Calls `visit` on each street of the tile's group (just the tile itself when it has none).
template <typename Street, typename Visit>
void ForEachGroupStreet(Street& street, Visit visit) {
  const Neighbor* group = street.GetNeighbor();
  if (group == nullptr) {
    visit(street);
    return;
  }
  for (Tile* tile : group->GetTiles())
    if (Street* member = tile->AsBuilding()) visit(*member);
}

}  // namespace

BuildingTile::BuildingTile(const DocumentReader& element)
    : ObtainableTile(element, TileType::Building),
      rents(element.IntArray(PersistenceHelper::TILE_RENTS_KEY)),
      maxBuiltHouses(element.Int(PersistenceHelper::TILE_MAX_BUILT_HOUSES_KEY)),
      builtHouses(element.Int(PersistenceHelper::TILE_BUILT_HOUSES_KEY)),
      pricePerHouseType(element.Int(PersistenceHelper::TILE_PRICE_PER_HOUSE_TYPE_KEY)) {
  // The rent is looked up by the number of buildings, so the list must cover
  // every count the street may carry.
  if (maxBuiltHouses < 0) element.Fail("\"maxBuiltHouses\" is negative");
  // The sign is tested first because -1 cast to size_t and raised by one wraps to 0, which a list
  // of any length would satisfy.
  if (rents->size() < static_cast<std::size_t>(maxBuiltHouses) + 1)
    element.Fail("\"rents\" has " + std::to_string(rents->size()) + " entries, fewer than maxBuiltHouses + 1 (" +
                 std::to_string(std::int64_t{maxBuiltHouses} + 1) + ")");
  if (builtHouses < 0 || builtHouses > maxBuiltHouses)
    element.Fail("\"builtHouses\" " + std::to_string(builtHouses) + " is outside 0.." + std::to_string(maxBuiltHouses));
}

std::int32_t BuildingTile::GetFullMortgagePrice() const {
  std::int64_t total = mortgage;
  ForEachGroupStreet(*this, [&total](const BuildingTile& street) {
    // The product is halved, not the price, so 3 buildings at 25 add 37 rather than 36.
    total += static_cast<std::int64_t>(street.builtHouses) * street.pricePerHouseType / 2;
  });
  return SaturateToInt32(total);
}

std::int32_t BuildingTile::GetMortgage() {
  // Taken before the counts are cleared, or the buildings' share would be lost.
  const std::int32_t amount = GetFullMortgagePrice();
  ForEachGroupStreet(*this, [](BuildingTile& street) { street.builtHouses = 0; });
  return amount;
}

void BuildingTile::SetOwner(Game& game, Player* player) {
  // While loading, owners are assigned without wiping the building counts.
  if (game.GetHost().HoldsMatch() && !Game::LOADING())
    ForEachGroupStreet(*this, [](BuildingTile& street) { street.builtHouses = 0; });
  ObtainableTile::SetOwner(game, player);
}

std::int32_t BuildingTile::GetRent(Game&) const {
  const auto last = static_cast<std::int32_t>(rents->size()) - 1;
  // SetAmountBuilt and Build accept any count, so one past the list uses the last rent.
  const std::int32_t rent = (*rents)[static_cast<std::size_t>(std::clamp(builtHouses, 0, last))];
  if (builtHouses == 0 && owner != nullptr && neighbor != nullptr && neighbor->IsOwner(*owner))
    return SaturateToInt32(static_cast<std::int64_t>(rent) * 2);
  return rent;
}

const std::vector<std::int32_t>& BuildingTile::GetRents() const { return *rents; }
