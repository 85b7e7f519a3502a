/*
 * Computes a company's fee as a factor times the tile's tax. In mode 1 the factor is the owner's
 * holdings in the group, 0 without an owner or group; any other mode uses the dice.
 */
#include "core/Tiles/CompanyTile.h"

#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Neighbor.h"
#include "core/PersistenceHelper.h"
#include "core/Saturate.h"

namespace {
constexpr std::int32_t kRentByCompaniesHeld = 1;
}

CompanyTile::CompanyTile(const DocumentReader& element)
    : ObtainableTile(element, TileType::Company),
      mode(element.Int(PersistenceHelper::TILE_COMPANY_RENT_MODE_KEY)),
      tax(element.Int(PersistenceHelper::TILE_COMPANY_TAX_KEY)) {}

std::int32_t CompanyTile::GetRent(Game& game) const {
  std::int64_t factor = game.GetActualDices();
  if (mode == kRentByCompaniesHeld)
    factor = (owner != nullptr && neighbor != nullptr) ? neighbor->AmountOwnedBy(*owner) : 0;
  // The product is 64-bit, so it is clamped instead of wrapping.
  return SaturateToInt32(factor * tax);
}
