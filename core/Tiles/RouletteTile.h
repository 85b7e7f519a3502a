// The roulette square: stopping on it hands the player to the roulette.
#pragma once

#include "core/Tiles/Tile.h"

class RouletteTile : public Tile {
 public:
  explicit RouletteTile(const DocumentReader& element) : Tile(element, TileType::Roulette) {}

  void VisitActions(Game& game, bool landed, TileActionSink& sink) override;
};
