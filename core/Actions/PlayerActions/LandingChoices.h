// The choices of a landing on one unowned property (buy, auction, invest),
// made once and offered again at every landing there: a choice acts on the
// match as it stands when it runs, so one a listener keeps stays the same
// offer. A copy of the tile starts without them, as they name their tile.
#pragma once

#include <memory>

#include "core/Actions/PlayerActions/PlayerAction.h"

class ObtainableTile;
class Player;

class LandingChoices {
 public:
  LandingChoices() = default;
  LandingChoices(const LandingChoices&) {}  // NOLINT: a copy names another tile, so it keeps none
  LandingChoices& operator=(const LandingChoices&) = delete;

  // What `player` may do on `tile`, in this order: the purchase when his cash
  // covers the price, the auction always, the investment when his cash covers it.
  const PlayerActions& OfferedTo(const Player& player, ObtainableTile& tile);

 private:
  // The three share one block.
  std::shared_ptr<PlayerAction> buy;
  std::shared_ptr<PlayerAction> auction;
  std::shared_ptr<PlayerAction> invest;
  PlayerActions offered;
};
