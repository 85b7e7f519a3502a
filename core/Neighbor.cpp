#include "core/Neighbor.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Utils.h"

namespace {

// A request of a street may never sit two or more below another's; the even
// pass is repeated until it changes nothing (one pass can leave a later pair
// uneven). The cap only guards against a request that never settles.
constexpr int kMaxEvenPasses = 32;

}  // namespace

Neighbor::Neighbor(std::string id, std::vector<Tile*> tiles) : id(std::move(id)), tiles(std::move(tiles)) {
  for (Tile* tile : this->tiles) tile->SetNeighbor(this);
}

bool Neighbor::IsOwner(const Player& player) const {
  return std::all_of(tiles.begin(), tiles.end(), [&player](const Tile* tile) {
    const ObtainableTile* property = tile->AsObtainable();
    return property != nullptr && property->GetOwner() == &player;
  });
}

std::int32_t Neighbor::AmountOwnedBy(const Player& player) const {
  return static_cast<std::int32_t>(std::count_if(tiles.begin(), tiles.end(), [&player](const Tile* tile) {
    const ObtainableTile* property = tile->AsObtainable();
    return property != nullptr && property->GetOwner() == &player;
  }));
}

bool Neighbor::CanBuild(const Player& player, Constructions& constructions, std::int32_t constructionPrice) const {
  if (!IsOwner(player)) return false;
  for (const Tile* tile : tiles) {
    if (tile->AsBuilding() == nullptr || !constructions.contains(tile)) return false;
  }
  for (const Tile* tile : tiles) {
    std::int32_t& request = constructions[tile];
    request = std::min(request, tile->AsBuilding()->GetMaxAmountBuilt());
  }

  bool changed = true;
  for (int pass = 0; changed && pass < kMaxEvenPasses; ++pass) {
    changed = false;
    for (const Tile* a : tiles) {
      for (const Tile* b : tiles) {
        if (a == b) continue;
        std::int32_t& requestA = constructions[a];
        std::int32_t& requestB = constructions[b];
        // A asks for at least two more than B: raise B to A - 1 or lower A to B + 1.
        const std::int64_t need = static_cast<std::int64_t>(requestA) - requestB - 1;
        if (need <= 0) continue;
        const std::int64_t raiseCost = constructionPrice + need * b->AsBuilding()->GetPricePerBuild();
        if (raiseCost < player.GetCash()) {
          requestB = requestA - 1;
        } else {
          requestA = requestB + 1;
        }
        changed = true;
      }
    }
  }
  return true;
}

bool Neighbor::Build(Game& game, Player& player, Constructions& constructions, std::int32_t constructionPrice) const {
  if (!CanBuild(player, constructions, constructionPrice)) return false;
  std::int64_t total = 0;
  for (Tile* tile : tiles) {
    BuildingTile& street = *tile->AsBuilding();
    std::int32_t add = SaturateToInt32(static_cast<std::int64_t>(constructions[tile]) - street.GetAmountBuilt());
    constructions[tile] = add;
    if (add <= 0) continue;
    street.SetAmountBuilt(street.GetAmountBuilt() + add);
    total = SaturateToInt32(total + static_cast<std::int64_t>(add) * street.GetPricePerBuild());
    if (!player.IsIA()) game.AddHousesBuilded(add);
  }
  const auto charge = static_cast<std::int32_t>(total);
  player.AddCash(Utils::Negate(charge));
  game.AddBankPayed(charge);
  game.OnPlayerGainsMoney(player, Utils::Negate(charge));
  return true;
}
