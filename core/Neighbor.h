// A group of tiles that belong together: a colour group of streets or the
// company group. It answers who owns it and carries out building requests
// under the even-building rule.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Recycled.h"

class BuildingTile;
class Game;
class ObtainableTile;
class Player;
class Tile;

// A building request: street -> the number of buildings it should carry after
// building (a target, not an addition). CanBuild and Build change it in place.
using Constructions = std::map<const Tile*, std::int32_t>;

class Neighbor {
 public:
  // Stores both and points every listed tile's group at this one.
  Neighbor(std::string id, std::vector<Tile*> tiles);
  Neighbor(const Neighbor&) = delete;
  Neighbor& operator=(const Neighbor&) = delete;
  // Becomes the group `id` of the tiles at `members` of `board`, as if made
  // anew, in the room it has.
  void Regroup(const std::string& id, std::span<const std::size_t> members,
               const std::vector<std::unique_ptr<Tile>>& board);

  const std::string& GetId() const { return id; }
  const std::vector<Tile*>& GetTiles() const { return tiles; }
  // The tiles as properties and as streets, in the same order (null where a
  // tile is none); their blocks come from the recycled free lists.
  using Properties = std::vector<ObtainableTile*, RecycledAllocator<ObtainableTile*>>;
  using Streets = std::vector<BuildingTile*, RecycledAllocator<BuildingTile*>>;
  const Properties& GetProperties() const { return properties; }
  const Streets& GetStreets() const { return streets; }

  // Every tile is a property owned by `player` (an empty group: true).
  bool IsOwner(const Player& player) const {
    if (!told) return EveryTileOwnedBy(player);
    return tiles.empty() || soleOwner == &player;
  }
  // Told by a tile of the group when its owner changes.
  void OnOwnerChanged();
  // How many of the group's properties `player` owns.
  std::int32_t AmountOwnedBy(const Player& player) const;
  // Validates and evens `constructions` in place (a street's request is cut
  // to its maximum; two streets never differ by more than one building).
  // False when refused: a street of the group missing from the request, a
  // tile that is not a street, or a group the player does not own entirely.
  bool CanBuild(const Player& player, Constructions& constructions, std::int32_t constructionPrice) const;
  // Builds what CanBuild accepts, charges the buildings actually added (bank
  // pot up, onPlayerGainsMoney with minus the total) and leaves in
  // `constructions` the number added per street. False and no change when
  // CanBuild refuses.
  bool Build(Game& game, Player& player, Constructions& constructions, std::int32_t constructionPrice) const;

 private:
  // The scan IsOwner stands for.
  bool EveryTileOwnedBy(const Player& player) const;
  // Points every tile at this group and lists them as properties and streets.
  void Bind();

  std::string id;
  std::vector<Tile*> tiles;
  Properties properties;
  Streets streets;
  // Who owns every tile (null: nobody), kept by OnOwnerChanged.
  const Player* soleOwner = nullptr;
  // False once a later group takes one of the tiles: its changes of owner
  // then reach that group only, so this one scans.
  bool told = true;
};
