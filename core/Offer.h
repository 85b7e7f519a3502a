// One side of a trade: the properties, kept cards and cash its player gives.
// Its lists take their blocks from the recycled free lists.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Recycled.h"

class ObtainableCard;
class ObtainableTile;
class Player;

class Offer {
 public:
  using Tiles = std::vector<ObtainableTile*, RecycledAllocator<ObtainableTile*>>;
  using Cards = std::vector<ObtainableCard*, RecycledAllocator<ObtainableCard*>>;

  Offer(Player& player, Tiles tiles, Cards cards, std::int32_t cash)
      : player(&player), tiles(std::move(tiles)), cards(std::move(cards)), cash(cash) {}

  Player& GetPlayer() const { return *player; }
  const Tiles& GetTiles() const { return tiles; }
  const Cards& GetCards() const { return cards; }
  std::int32_t GetCash() const { return cash; }

 private:
  Player* player;
  Tiles tiles;
  Cards cards;
  std::int32_t cash;
};
