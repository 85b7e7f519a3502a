// Stopping on an unowned property: lists the player's choices (buy, auction,
// invest) and announces them with onEmptyObtainable, then the state EmptyObtainable.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class ObtainableTile;

class EmptyObtainableTileAction final : public CopyableTileAction<EmptyObtainableTileAction> {
 public:
  explicit EmptyObtainableTileAction(ObtainableTile& tile) : tile(tile) {}
  void DoAction(Game& game, Player& player) override;

 private:
  ObtainableTile& tile;
};
