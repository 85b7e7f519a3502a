// Kept in hand; turns one of the keeper's investments into his property.
#pragma once

#include "core/Cards/ObtainableCard.h"

class GetPropertyCard : public ObtainableCard {
 public:
  explicit GetPropertyCard(const DocumentReader& element) : ObtainableCard(element, CardType::GetProperty) {}

  CardActions GetActions(Game& game) override;
};
