// Every other player still in the match pays the drawer "cash".
#pragma once

#include "core/Cards/CashCard.h"

class FromPlayersCashCard : public CashCard {
 public:
  explicit FromPlayersCashCard(const DocumentReader& element) : CashCard(element, CardType::FromPlayersCash) {}

  CardActions GetActions(Game& game) override;
};
