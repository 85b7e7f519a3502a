// A choice of the actual player on an unowned property (buy, auction, invest).
// The landing lists them in onEmptyObtainable as shared objects, so the host
// and the computer player may keep one until they run it.
//
// A choice applies only while it is still on offer: the tile has no owner, the
// match waits in EmptyObtainable (set after the onEmptyObtainable raise, so a
// host answers after it) and no auction runs; a purchase or an investment also
// needs the cash. A stale or repeated choice does nothing and returns false.
#pragma once

#include <memory>
#include <vector>

class BuyTileAction;
class Game;
class ObtainableTile;
class StartAuctionAction;

class PlayerAction {
 public:
  explicit PlayerAction(ObtainableTile& tile) : tile(tile) {}
  virtual ~PlayerAction() = default;

  // Acts for the match's actual player; false (and nothing changed) when the
  // choice no longer applies.
  virtual bool DoAction(Game& game) = 0;

  ObtainableTile& GetTile() const { return tile; }
  // The choice when it is a purchase, or an auction; else null.
  virtual BuyTileAction* AsPurchase() { return nullptr; }
  virtual StartAuctionAction* AsAuction() { return nullptr; }

 protected:
  // The tile is unowned, the match waits for this choice and no auction runs.
  bool StillOffered(const Game& game) const;

  ObtainableTile& tile;
};

using PlayerActions = std::vector<std::shared_ptr<PlayerAction>>;
