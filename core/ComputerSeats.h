// The computer players of a match listening together: one subscription per
// event for all of them, made where theirs would have been one after the
// other, so every other subscriber keeps its place before or after them.
// Each event reaches the seat it concerns (the seat on turn, the auction's
// bidder, the offer's receiver) or, for an auction's start and end, every
// seat in order. The group lives while one of its seats does.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/Event.h"
#include "core/Actions/PlayerActions/PlayerAction.h"
#include "core/Recycled.h"

class Auction;
class Game;
class IAPlayer;
class ObtainableTile;
class Player;
class Trade;

class ComputerSeats : public Recycled {
 public:
  // Subscribes the computer players among `players` as one group, in their
  // order; a seat already subscribed leaves its former group.
  static void Subscribe(std::span<const std::unique_ptr<Player>> players);
  // Subscribes one computer player on its own.
  static void Subscribe(IAPlayer& seat);

  // Takes a subscribed seat out of its group, which goes with its last seat.
  static void Leave(IAPlayer& seat);

 private:
  ComputerSeats() = default;
  // Takes the seat from its former group, if any, into this one.
  void Join(IAPlayer& seat);
  void Connect();
  // The seat of this group that `player` is, if any.
  IAPlayer* Seat(Player& player) const;

  std::vector<IAPlayer*, RecycledAllocator<IAPlayer*>> seats;
  base::Event<Game&>::Connection startTurnBeforeMove;
  base::Event<Game&>::Connection startTurnAfterMove;
  base::Event<Game&, const PlayerActions&, ObtainableTile&>::Connection emptyObtainable;
  base::Event<const std::shared_ptr<Auction>&, Player&>::Connection auctionStarted;
  base::Event<Player&>::Connection auctionPlayerTurnStarted;
  base::Event<Player*, ObtainableTile&, std::int32_t>::Connection auctionEnded;
  base::Event<const std::shared_ptr<Trade>&>::Connection playerMakesOffer;
};
