// Sends the drawer to the roulette: no actions, the host acts on the card kind.
#pragma once

#include "core/Cards/Card.h"

class RouletteCard : public Card {
 public:
  explicit RouletteCard(const DocumentReader& element) : Card(element, CardType::Roulette) {}

  CardActions GetActions(Game& game) override;
};
