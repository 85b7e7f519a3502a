// The drawer receives the amount of his largest investment.
#pragma once

#include "core/Cards/Card.h"

class ReceiveHalfInvestmentCard : public Card {
 public:
  explicit ReceiveHalfInvestmentCard(const DocumentReader& element) : Card(element, CardType::ReceiveHalfInvestment) {}

  CardActions GetActions(Game& game) override;
};
