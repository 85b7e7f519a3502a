// Moves the drawer forward to the tile named by "moveTo".
#pragma once

#include <memory>
#include <string>

#include "core/Cards/Card.h"

class MoveToCard : public Card {
 public:
  // Reads "moveTo" (a text, double quotes removed; the match checks the id).
  explicit MoveToCard(const DocumentReader& element);

  CardActions GetActions(Game& game) override;

  const std::string& GetTileId() const { return *tileId; }

 private:
  std::shared_ptr<const std::string> tileId;  // shared with the copies
};
