// The player pays per house and per hotel on his streets.
#pragma once

#include <cstdint>

#include "Actions/CardActions/CardAction.h"

class PropertiesTaxCashCardAction : public CardAction {
 public:
  PropertiesTaxCashCardAction(std::int32_t cashHouse, std::int32_t cashHotel) : cashHouse(cashHouse), cashHotel(cashHotel) {}
  void DoAction(Game& game, Player& player) override;

 private:
  std::int32_t cashHouse;
  std::int32_t cashHotel;
};
