// Pays the drawer "cash" after an even throw; he pays it after an odd one.
#pragma once

#include "core/Cards/CashCard.h"

class FromDicesCashCard : public CashCard {
 public:
  explicit FromDicesCashCard(const DocumentReader& element) : CashCard(element, CardType::FromDicesCash) {}

  CardActions GetActions(Game& game) override;
};
