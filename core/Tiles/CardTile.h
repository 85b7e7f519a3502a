// A card square: landing draws a card from its deck.
#pragma once

#include <cstdint>

#include "core/Tiles/Tile.h"

class CardTile : public Tile {
 public:
  // Reads "cardMode" (the deck index; the match checks it against its decks).
  explicit CardTile(const DocumentReader& element);

  void VisitActions(Game& game, bool landed, TileActionSink& sink) override;

  std::int32_t GetCardMode() const { return mode; }

 private:
  std::int32_t mode;
};
