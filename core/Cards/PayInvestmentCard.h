// The drawer pays the amount of his smallest investment.
#pragma once

#include "core/Cards/Card.h"

class PayInvestmentCard : public Card {
 public:
  explicit PayInvestmentCard(const DocumentReader& element) : Card(element, CardType::PayInvestment) {}

  CardActions GetActions(Game& game) override;
};
