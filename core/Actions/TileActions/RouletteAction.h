// Stopping on the roulette: creates the pending bet and raises onRoulette; the
// host takes the stake and settles through it.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class RouletteAction : public CopyableTileAction<RouletteAction> {
 public:
  RouletteAction() = default;
  void DoAction(Game& game, Player& player) override;
};
