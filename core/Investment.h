// A stake a player places on a property he does not own. Shared by the
// investor's list and the property that carries it.
#pragma once

#include <cstdint>

class ObtainableTile;
class Player;

class Investment {
 public:
  Investment(Player& owner, ObtainableTile& tile, std::int32_t amount) : owner(&owner), tile(&tile), amount(amount) {}

  Player* GetOwner() const { return owner; }
  ObtainableTile* GetTile() const { return tile; }
  std::int32_t GetAmount() const { return amount; }
  // Clears owner and tile (the amount stays); callers remove it from the
  // investor's list and the property.
  void DeleteInvestment() {
    owner = nullptr;
    tile = nullptr;
  }

 private:
  Player* owner;
  ObtainableTile* tile;
  std::int32_t amount;
};
