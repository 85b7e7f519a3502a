// Moves the drawer "move" tiles forward.
#pragma once

#include <cstdint>

#include "core/Cards/Card.h"

class MoveCard : public Card {
 public:
  // Reads "move".
  explicit MoveCard(const DocumentReader& element);

  CardActions GetActions(Game& game) override;

  std::int32_t GetMoveAmount() const { return moveAmount; }

 private:
  std::int32_t moveAmount;
};
