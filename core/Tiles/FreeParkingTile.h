// The free-parking corner: stopping on it pays out by the free-parking rule.
#pragma once

#include "core/Tiles/Tile.h"

class FreeParkingTile : public Tile {
 public:
  explicit FreeParkingTile(const DocumentReader& element) : Tile(element, TileType::Free) {}

  void VisitActions(Game& game, bool landed, TileActionSink& sink) override;
};
