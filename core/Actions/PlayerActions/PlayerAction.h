// A choice of the actual player on an unowned property (buy, auction, invest).
// The landing lists them in onEmptyObtainable as shared objects, so the host
// and the computer player may keep one until they run it.
#pragma once

#include <memory>
#include <vector>

class Game;
class ObtainableTile;

class PlayerAction {
 public:
  explicit PlayerAction(ObtainableTile& tile) : tile(tile) {}
  virtual ~PlayerAction() = default;

  // Acts for the match's actual player; false (and nothing changed) when the
  // choice no longer applies.
  virtual bool DoAction(Game& game) = 0;

  ObtainableTile& GetTile() const { return tile; }

 protected:
  ObtainableTile& tile;
};

using PlayerActions = std::vector<std::shared_ptr<PlayerAction>>;
