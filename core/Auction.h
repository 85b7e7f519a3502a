// The open auction of one property among a list of players, turn by turn:
// each bidder bids more than the highest bid, passes or withdraws; it ends
// when the turn comes back to the highest bidder or one bidder is left, and
// the winner pays his bid and gets the property.
//
// Held by std::shared_ptr (the match, the auction dialog and the computer
// players; make it with std::make_shared). Each auction has its own four
// events, to which the match connects its relays in Game::SetStartedAuction;
// ending or dropping one auction never touches another's listeners.
//
// A withdrawal that leaves the turn with the leader ends the auction like a
// pass; a withdrawal of the last participant ends it without a winner (the
// tile goes to the bank, owner none). Once ended, every further call does
// nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "core/Recycled.h"

class Game;
class ObtainableTile;
class Player;

class Auction : public std::enable_shared_from_this<Auction> {
 public:
  // Copies `players`; `actualPlayer` bids first; every bid starts at 0.
  // Raises nothing.
  Auction(Game& game, std::vector<Player*> players, ObtainableTile& tile, Player& actualPlayer);

  // This auction's own events (never raised by construction).
  base::Event<const std::shared_ptr<Auction>&, Player&> onAuctionStarted;
  base::Event<Player&> onAuctionPlayerTurnStarted;
  base::Event<Player&> onAuctionPlayerTurnEnded;
  // winner is null when the auction ended with nobody left (the tile has no owner).
  base::Event<Player*, ObtainableTile&, std::int32_t> onAuctionEnded;

  // The first bidder's turn: raises onAuctionPlayerTurnStarted (an auction
  // without participants ends at once without a winner).
  void StartAuction();
  // Accepted for the bidder on turn with bid > GetMinBid(); otherwise his
  // turn is raised again.
  void PlaceBid(Player& player, std::int32_t bid);
  // Accepted for the bidder on turn once some bid exists; otherwise his turn
  // is raised again.
  void PassBid(Player& player);
  // Withdrawal of the bidder on turn: with cash 0 or less, or while some
  // bid exists that he does not hold; otherwise his turn is raised again.
  void Forfeit(Player& player);

  // The highest bid so far (0 before any); a new bid must exceed it.
  std::int32_t GetMinBid() const { return highestBid; }
  // Some participant bid 1 or more (an accepted bid exceeds 0).
  bool HasBids() const { return highestBid >= 1; }
  // No participant but the bidder on turn bid more than `player` (ties hold it).
  bool HasBiggestBid(const Player& player) const;
  // The participant's bid (0 for one who is no participant).
  std::int32_t GetBid(const Player& player) const;
  Player& GetActualPlayer() const { return *actualPlayer; }
  ObtainableTile& GetTile() const { return tile; }
  const std::vector<Player*>& GetPlayers() const { return players; }
  Game& GetGame() const { return game; }

  // Empties this auction's four events.
  void ClearEvents();

 private:
  void NextPlayer();
  void EndAuction();

  std::vector<Player*> players;
  ObtainableTile& tile;
  std::int32_t actualPlayerIndex = 0;
  Player* actualPlayer;
  // The participants' bids, in the order of `players` (in recycled blocks).
  std::vector<std::int32_t, RecycledAllocator<std::int32_t>> bids;
  // The highest of `bids` (0 before any). A withdrawal keeps it: the bidder
  // on turn never leads, since the turn reaching the leader ends the auction.
  std::int32_t highestBid = 0;
  Game& game;
  bool ended = false;
};
