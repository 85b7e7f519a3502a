// Moves the drawer forward to the tile named by "moveTo".
#pragma once

#include <string>

#include "core/Cards/Card.h"
#include "core/PrototypePart.h"

class MoveToCard : public Card {
 public:
  // Reads "moveTo" (a text, double quotes removed; the match checks the id).
  explicit MoveToCard(const DocumentReader& element);

  CardActions GetActions(Game& game) override;

  const std::string& GetTileId() const { return *tileId; }

 private:
  PrototypePart<std::string> tileId;
};
