// The drawer pays per house ("cashHouse") and per hotel ("cashHotel") on his streets.
#pragma once

#include <cstdint>

#include "core/Cards/CashCard.h"

class PropertiesTaxCashCard : public CashCard {
 public:
  // Reads "cash", "cashHouse" and "cashHotel".
  explicit PropertiesTaxCashCard(const DocumentReader& element);

  CardActions GetActions(Game& game) override;
  // Minus the charge over the actual player's streets.
  std::int32_t GetCash(Game& game) override;

 private:
  std::int32_t cashHouse;
  std::int32_t cashHotel;
};
