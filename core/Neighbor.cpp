#include "core/Neighbor.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Utils.h"

namespace {

// A request of a street may never sit two or more below another's; the even
// pass is repeated while some pair is that far apart (one pass can leave a
// later pair uneven). The cap only guards against a request that never settles.
constexpr int kMaxEvenPasses = 32;

// A street of the group and its entry in the request.
struct StreetEntry {
  BuildingTile* street;
  std::int32_t* request;
};

// Room for a group's resolved entries: inline for the usual group sizes, on
// the heap beyond.
class StreetEntries {
 public:
  explicit StreetEntries(std::size_t count) {
    if (count > kInline) spilled.resize(count);
    entries = count > kInline ? std::span<StreetEntry>(spilled) : std::span(inlineRoom.data(), count);
  }
  StreetEntries(const StreetEntries&) = delete;
  StreetEntries& operator=(const StreetEntries&) = delete;

  std::span<StreetEntry> Get() const { return entries; }

 private:
  static constexpr std::size_t kInline = 8;
  std::array<StreetEntry, kInline> inlineRoom;
  std::vector<StreetEntry> spilled;
  std::span<StreetEntry> entries;
};

// Whether the highest request sits two or more above the lowest: a pass
// changes something exactly then.
bool Uneven(std::span<const StreetEntry> entries) {
  std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
  std::int32_t highest = std::numeric_limits<std::int32_t>::min();
  for (const StreetEntry& entry : entries) {
    lowest = std::min(lowest, *entry.request);
    highest = std::max(highest, *entry.request);
  }
  return static_cast<std::int64_t>(highest) - lowest >= 2;
}

// CanBuild's work over `entries` (one per tile of `group`): each street's
// entry is looked up once, then cut and evened through it.
bool EvenRequest(const Neighbor& group, const Player& player, Constructions& constructions,
                 std::int32_t constructionPrice, std::span<StreetEntry> entries) {
  if (!group.IsOwner(player)) return false;
  const std::vector<Tile*>& tiles = group.GetTiles();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    BuildingTile* street = group.GetStreets()[i];
    if (street == nullptr) return false;
    const auto found = constructions.find(tiles[i]);
    if (found == constructions.end()) return false;
    entries[i] = {street, &found->second};
  }
  for (const StreetEntry& entry : entries) *entry.request = std::min(*entry.request, entry.street->GetMaxAmountBuilt());

  // A street listed twice shares its entry, which is never evened against itself.
  const std::int32_t cash = player.GetCash();
  for (int pass = 0; pass < kMaxEvenPasses && Uneven(entries); ++pass) {
    for (const StreetEntry& a : entries) {
      for (const StreetEntry& b : entries) {
        if (a.request == b.request) continue;
        // A asks for at least two more than B: raise B to A - 1 or lower A to B + 1.
        const std::int64_t need = static_cast<std::int64_t>(*a.request) - *b.request - 1;
        if (need <= 0) continue;
        const std::int64_t raiseCost = constructionPrice + need * b.street->GetPricePerBuild();
        if (raiseCost < cash) {
          *b.request = *a.request - 1;
        } else {
          *a.request = *b.request + 1;
        }
      }
    }
  }
  return true;
}

}  // namespace

Neighbor::Neighbor(std::string id, std::vector<Tile*> tiles) : id(std::move(id)), tiles(std::move(tiles)) { Bind(); }

void Neighbor::Regroup(const std::string& groupId, std::span<const std::size_t> members,
                       const std::vector<std::unique_ptr<Tile>>& board) {
  id = groupId;
  tiles.clear();
  for (std::size_t member : members) tiles.push_back(board[member].get());
  Bind();
}

void Neighbor::Bind() {
  told = true;
  properties.clear();
  streets.clear();
  properties.reserve(tiles.size());
  streets.reserve(tiles.size());
  for (Tile* tile : tiles) {
    Neighbor* earlier = tile->GetNeighbor();
    if (earlier != nullptr && earlier != this) earlier->told = false;
    tile->SetNeighbor(this);
    properties.push_back(tile->AsObtainable());
    streets.push_back(tile->AsBuilding());
  }
  OnOwnerChanged();
}

void Neighbor::OnOwnerChanged() {
  Player::HoldingsChanged();
  const ObtainableTile* first = properties.empty() ? nullptr : properties.front();
  const Player* candidate = first != nullptr ? first->GetOwner() : nullptr;
  soleOwner = candidate != nullptr && EveryTileOwnedBy(*candidate) ? candidate : nullptr;
}

bool Neighbor::EveryTileOwnedBy(const Player& player) const {
  return std::all_of(properties.begin(), properties.end(), [&player](const ObtainableTile* property) {
    return property != nullptr && property->GetOwner() == &player;
  });
}

std::int32_t Neighbor::AmountOwnedBy(const Player& player) const {
  return static_cast<std::int32_t>(std::count_if(properties.begin(), properties.end(), [&player](const ObtainableTile* property) {
    return property != nullptr && property->GetOwner() == &player;
  }));
}

bool Neighbor::CanBuild(const Player& player, Constructions& constructions, std::int32_t constructionPrice) const {
  StreetEntries entries(tiles.size());
  return EvenRequest(*this, player, constructions, constructionPrice, entries.Get());
}

bool Neighbor::Build(Game& game, Player& player, Constructions& constructions, std::int32_t constructionPrice) const {
  StreetEntries entries(tiles.size());
  if (!EvenRequest(*this, player, constructions, constructionPrice, entries.Get())) return false;
  std::int64_t total = 0;
  for (const StreetEntry& entry : entries.Get()) {
    BuildingTile& street = *entry.street;
    std::int32_t add = SaturateToInt32(static_cast<std::int64_t>(*entry.request) - street.GetAmountBuilt());
    *entry.request = add;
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
