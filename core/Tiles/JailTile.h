// The jail corner: stopping on it is a visit.
#pragma once

#include "core/Tiles/Tile.h"

class JailTile : public Tile {
 public:
  explicit JailTile(const DocumentReader& element) : Tile(element, TileType::Jail) {}

  void VisitActions(Game& game, bool landed, TileActionSink& sink) override;
};
