// An effect of a tile on the player who passes or stops on it. A tile hands
// its actions to a sink one visit at a time (Tile::VisitActions); a list that
// outlives the visit keeps heap copies of them (Tile::GetActions).
#pragma once

#include <memory>

#include "core/Recycled.h"

class Game;
class Player;

class TileAction : public Recycled {
 public:
  virtual ~TileAction() = default;
  virtual void DoAction(Game& game, Player& player) = 0;
  // A heap copy of this action.
  virtual std::unique_ptr<TileAction> Clone() const = 0;
};

// The base of every concrete action: copies itself as its own class.
template <typename Derived>
class CopyableTileAction : public TileAction {
 public:
  std::unique_ptr<TileAction> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};
