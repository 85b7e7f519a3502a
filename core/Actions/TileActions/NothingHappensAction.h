// A landing without effect: raises the nothing-happens event of the tile's class.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class Tile;

class NothingHappensAction final : public CopyableTileAction<NothingHappensAction> {
 public:
  explicit NothingHappensAction(Tile& tile) : tile(tile) {}
  void DoAction(Game& game, Player& player) override;

 private:
  Tile& tile;
};
