// Pays the drawer "cashForInvestment" per investment he holds.
#pragma once

#include <cstdint>

#include "core/Cards/Card.h"

class CashForInvestmentCard : public Card {
 public:
  // Reads "cashForInvestment".
  explicit CashForInvestmentCard(const DocumentReader& element);

  CardActions GetActions(Game& game) override;

 private:
  std::int32_t cashForInvestment;
};
