// The player pays per house and per hotel on his streets.
#pragma once

#include <cstdint>

#include "core/Actions/CardActions/CardAction.h"

class PropertiesTaxCashCardAction : public CardAction {
 public:
  PropertiesTaxCashCardAction(std::int32_t cashHouse, std::int32_t cashHotel) : cashHouse(cashHouse), cashHotel(cashHotel) {}
  void DoAction(Game& game, Player& player) override;

  // What `player` owes: a street with fewer buildings than the rules'
  // houses-per-hotel counts its houses, one with at least that many counts one
  // hotel (and none of its houses).
  static std::int32_t GetCharge(const Game& game, const Player& player, std::int32_t cashHouse, std::int32_t cashHotel);

 private:
  std::int32_t cashHouse;
  std::int32_t cashHotel;
};
