// The go-to-jail corner: stopping on it jails the player.
#pragma once

#include "core/Tiles/Tile.h"

class GoToJailTile : public Tile {
 public:
  explicit GoToJailTile(const DocumentReader& element) : Tile(element, TileType::GoToJail) {}

  void VisitActions(Game& game, bool landed, TileActionSink& sink) override;
};
