// One side of a trade: the properties, kept cards and cash its player gives.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class ObtainableCard;
class ObtainableTile;
class Player;

class Offer {
 public:
  Offer(Player& player, std::vector<ObtainableTile*> tiles, std::vector<ObtainableCard*> cards, std::int32_t cash)
      : player(&player), tiles(std::move(tiles)), cards(std::move(cards)), cash(cash) {}

  Player& GetPlayer() const { return *player; }
  const std::vector<ObtainableTile*>& GetTiles() const { return tiles; }
  const std::vector<ObtainableCard*>& GetCards() const { return cards; }
  std::int32_t GetCash() const { return cash; }

 private:
  Player* player;
  std::vector<ObtainableTile*> tiles;
  std::vector<ObtainableCard*> cards;
  std::int32_t cash;
};
