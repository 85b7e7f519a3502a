// Jails the actual player as soon as its actions are asked for (no actions).
#pragma once

#include "core/Cards/Card.h"

class GoToJailCard : public Card {
 public:
  explicit GoToJailCard(const DocumentReader& element) : Card(element, CardType::GoToJail) {}

  CardActions GetActions(Game& game) override;
};
