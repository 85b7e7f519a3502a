// Lets the actual player throw again.
#pragma once

#include "core/Cards/Card.h"

class ThrowDicesCard : public Card {
 public:
  explicit ThrowDicesCard(const DocumentReader& element) : Card(element, CardType::ThrowDices) {}

  CardActions GetActions(Game& game) override;
};
