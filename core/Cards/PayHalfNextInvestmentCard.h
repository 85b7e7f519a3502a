// Kept in hand; places the keeper's next investment at a share of its price.
#pragma once

#include "core/Cards/ObtainableCard.h"

class PayHalfNextInvestmentCard : public ObtainableCard {
 public:
  explicit PayHalfNextInvestmentCard(const DocumentReader& element) : ObtainableCard(element, CardType::PayHalfNextInvestment) {}

  CardActions GetActions(Game& game) override;
};
