// The go-to-jail corner: stopping on it jails the player.
#pragma once

#include "core/Tiles/Tile.h"

class GoToJailTile : public Tile {
 public:
  explicit GoToJailTile(const DocumentReader& element) : Tile(element, TileType::GoToJail) {}

  TileActions GetActions(Game& game, bool landed) override;
};
