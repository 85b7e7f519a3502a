// Kept in hand; buys another player's investment together with its property (no actions of its own).
#pragma once

#include "core/Cards/ObtainableCard.h"

class BuyOtherPlayerInvestmentCard : public ObtainableCard {
 public:
  explicit BuyOtherPlayerInvestmentCard(const DocumentReader& element) : ObtainableCard(element, CardType::BuyOtherPlayerInvestment) {}

  CardActions GetActions(Game& game) override;
};
