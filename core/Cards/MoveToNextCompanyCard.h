// Moves the drawer forward to the next company.
#pragma once

#include "core/Cards/Card.h"

class MoveToNextCompanyCard : public Card {
 public:
  explicit MoveToNextCompanyCard(const DocumentReader& element) : Card(element, CardType::MoveToNextCompany) {}

  CardActions GetActions(Game& game) override;
};
