// Kept in hand; frees its keeper from jail when used.
#pragma once

#include "core/Cards/ObtainableCard.h"

class JailCard : public ObtainableCard {
 public:
  explicit JailCard(const DocumentReader& element) : ObtainableCard(element, CardType::Jail) {}

  CardActions GetActions(Game& game) override;
};
