// An effect of a tile on the player who passes or stops on it; tiles hand out
// fresh ones for each walk step (Tile::GetActions) and the match runs them.
#pragma once

#include "core/Recycled.h"

class Game;
class Player;

class TileAction : public Recycled {
 public:
  virtual ~TileAction() = default;
  virtual void DoAction(Game& game, Player& player) = 0;
};
