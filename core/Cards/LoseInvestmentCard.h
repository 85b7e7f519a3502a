// The drawer loses one of his investments, drawn at random.
#pragma once

#include "core/Cards/Card.h"

class LoseInvestmentCard : public Card {
 public:
  explicit LoseInvestmentCard(const DocumentReader& element) : Card(element, CardType::LoseInvestment) {}

  CardActions GetActions(Game& game) override;
};
