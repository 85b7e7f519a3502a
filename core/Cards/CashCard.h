// A card that pays the drawer "cash" (negative: he pays); the base of the
// other cash cards.
#pragma once

#include <cstdint>

#include "core/Cards/Card.h"

class CashCard : public Card {
 public:
  // Reads "cash".
  explicit CashCard(const DocumentReader& element) : CashCard(element, CardType::Cash) {}

  CardActions GetActions(Game& game) override;
  // The amount the screens animate for this card.
  virtual std::int32_t GetCash(Game& game);

 protected:
  CashCard(const DocumentReader& element, CardType cardType);

  std::int32_t cash;
};
