/*
 * Chooses between the plain and the semaphore action on landing and computes the amount for
 * either. The plain tax starts from the tile's base and adds a share by the rules' mode; the
 * semaphore scales the base by the band the dice fall in.
 */
#include "core/Tiles/TaxTile.h"

#include <algorithm>

#include "core/Actions/TileActions/PayTaxAction.h"
#include "core/Actions/TileActions/SemaphoreAction.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/BuildingTile.h"

namespace {
// This value is compared with the tile's own mode, the two below with the rules' taxes mode, so
// the shared 1 is no clash.
constexpr std::int32_t kSemaphoreMode = 1;
constexpr std::int32_t kTaxPerBuilding = 1;
constexpr std::int32_t kTaxOnCash = 2;
}  // namespace

TaxTile::TaxTile(const DocumentReader& element)
    : Tile(element, TileType::Tax),
      mode(element.Int(PersistenceHelper::TILE_TAX_MODE_KEY)),
      tax(element.Int(PersistenceHelper::TILE_TAX_KEY)) {}

void TaxTile::VisitActions(Game&, bool landed, TileActionSink& sink) {
  if (!landed) return;
  if (mode == kSemaphoreMode)
    sink.Take(SemaphoreAction(*this));
  else
    sink.Take(PayTaxAction(*this));
}

std::int32_t TaxTile::GetTax(Game& game) const {
  const GameConfig& config = game.GetGameConfig();
  const Player& player = game.GetActualPlayer();
  std::int64_t total = tax;
  switch (config.GetTaxesMode()) {
    // The percentage is divided first in whole numbers: 250 counts as 2, so cash of 1000 adds
    // 2000, while anything under 100 adds nothing.
    case kTaxOnCash:
      // A player in debt pays the base tax: a debt never turns the tax into a payout.
      total += static_cast<std::int64_t>(std::max(player.GetCash(), 0)) * (config.GetTaxPercentage() / 100);
      break;
    case kTaxPerBuilding: {
      const std::int32_t perHotel = config.GetAmountHousesPerHotel();
      for (const ObtainableTile* property : player.GetOwnedTiles()) {
        const BuildingTile* street = property->AsBuilding();
        if (street == nullptr) continue;
        // With 2 houses per hotel, 5 buildings are 2 hotels and 1 house.
        const std::int64_t built = street->GetAmountBuilt();
        // Without a hotel size (a rule of 0) every building counts as a house.
        const std::int64_t hotels = perHotel > 0 ? built / perHotel : 0;
        const std::int64_t houses = perHotel > 0 ? built % perHotel : built;
        total += config.GetTaxPerHouse() * houses + config.GetTaxPerHotel() * hotels;
      }
      break;
    }
    default:
      break;
  }
  return SaturateToInt32(total);
}

std::int32_t TaxTile::GetSemaphoreTax(Game& game, std::int32_t dices) const {
  const GameConfig& config = game.GetGameConfig();
  // Red is tested first and includes its limit. With limits 4 and 10, a sum of 4 is red, 5 to 9
  // green and 10 yellow.
  if (dices <= config.GetSemaphoreRedMaxLimit()) return tax;
  if (dices < config.GetSemaphoreYellowMinLimit()) return ScaleByWholePercent(tax, config.GetSemaphoreGreenTaxPercentage());
  return ScaleByWholePercent(tax, config.GetSemaphoreYellowTaxPercentage());
}
