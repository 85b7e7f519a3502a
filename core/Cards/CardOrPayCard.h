// The drawer pays "cash" or draws another card from deck 0: the host offers both.
#pragma once

#include "core/Cards/CashCard.h"

class CardOrPayCard : public CashCard {
 public:
  explicit CardOrPayCard(const DocumentReader& element) : CashCard(element, CardType::CardOrPay) {}

  CardActions GetActions(Game& game) override;
};
