// The choices of a landing on one unowned property (buy, auction, invest),
// made once and offered again at every landing there: a choice acts on the
// match as it stands when it runs, so one a listener keeps stays the same
// offer. A copy of the tile starts without them, as they name their tile.
// They live in the tile and are handed out without a count, so a listener
// keeps one no longer than the match.
#pragma once

#include <optional>

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/InvestAction.h"
#include "core/Actions/PlayerActions/PlayerAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"

class ObtainableTile;
class Player;

class LandingChoices {
 public:
  LandingChoices() = default;
  LandingChoices(const LandingChoices&) {}  // NOLINT: a copy names another tile, so it keeps none
  LandingChoices& operator=(const LandingChoices&) = delete;
  // The list's room waits on the thread for the next tile's choices.
  ~LandingChoices();

  // What `player` may do on `tile`, in this order: the purchase when his cash
  // covers the price, the auction always, the investment when his cash covers it.
  const PlayerActions& OfferedTo(const Player& player, ObtainableTile& tile);

 private:
  struct Choices {
    explicit Choices(ObtainableTile& tile) : buy(tile), auction(tile), invest(tile) {}
    BuyTileAction buy;
    StartAuctionAction auction;
    InvestAction invest;
  };
  // Made at the first landing, with the room of the list.
  void Make(ObtainableTile& tile);

  std::optional<Choices> choices;
  PlayerActions offered;
};
