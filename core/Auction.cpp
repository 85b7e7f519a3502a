/*
 * Runs an auction as a turn machine. StartAuction raises the first turn; each accepted bid or pass
 * goes through NextPlayer, which closes the turn, moves on and either raises the next turn or
 * calls EndAuction. Forfeit moves the turn itself because it also removes the bidder. The players
 * and bids lists run in parallel, and actualPlayer must match actualPlayerIndex whenever a turn is
 * raised.
 */
#include "core/Auction.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

// Sizes bids from the member, since the parameter has been moved from; this relies on players
// being declared before bids.
Auction::Auction(Game& game, std::vector<Player*> players, ObtainableTile& tile, Player& actualPlayer)
    : players(std::move(players)), tile(tile), actualPlayer(&actualPlayer), bids(this->players.size(), 0), game(game) {
  const auto first = std::find(this->players.begin(), this->players.end(), &actualPlayer);
  // A first bidder who is not in the list gives way to the first one listed.
  if (first != this->players.end())
    actualPlayerIndex = static_cast<std::int32_t>(first - this->players.begin());
  else if (!this->players.empty())
    this->actualPlayer = this->players.front();
}

void Auction::StartAuction() {
  if (ended) return;
  if (players.empty()) {
    EndAuction();
    return;
  }
  onAuctionPlayerTurnStarted.Raise(*actualPlayer);
}

void Auction::PlaceBid(Player& player, std::int32_t bid) {
  if (ended) return;
  if (&player != actualPlayer || bid <= GetMinBid()) {
    onAuctionPlayerTurnStarted.Raise(*actualPlayer);
    return;
  }
  bids[static_cast<std::size_t>(actualPlayerIndex)] = bid;
  highestBid = bid;
  NextPlayer();
}

void Auction::PassBid(Player& player) {
  if (ended) return;
  if (&player != actualPlayer || !HasBids()) {
    onAuctionPlayerTurnStarted.Raise(*actualPlayer);
    return;
  }
  NextPlayer();
}

void Auction::Forfeit(Player& player) {
  if (ended) return;
  const bool mayWithdraw = player.GetCash() <= 0 || (HasBids() && !HasBiggestBid(player));
  if (&player != actualPlayer || !mayWithdraw) {
    onAuctionPlayerTurnStarted.Raise(*actualPlayer);
    return;
  }
  // Raised before the erase, while actualPlayer and the index still name the leaver.
  onAuctionPlayerTurnEnded.Raise(*actualPlayer);
  bids.erase(bids.begin() + actualPlayerIndex);
  players.erase(players.begin() + actualPlayerIndex);
  // The erase already put the next bidder at this index; only the last seat wraps, as index 2 of 3
  // becomes 0.
  if (actualPlayerIndex == static_cast<std::int32_t>(players.size())) actualPlayerIndex = 0;
  if (players.size() <= 1) {
    if (!players.empty()) actualPlayer = players[static_cast<std::size_t>(actualPlayerIndex)];
    EndAuction();
    return;
  }
  // Bids that are all 0 tie, so HasBids is asked first, or a withdrawal before any bid would end
  // the auction.
  actualPlayer = players[static_cast<std::size_t>(actualPlayerIndex)];
  // A withdrawal that hands the turn to the leader ends the auction, as a pass would.
  if (HasBids() && HasBiggestBid(*actualPlayer)) {
    EndAuction();
    return;
  }
  onAuctionPlayerTurnStarted.Raise(*actualPlayer);
}

bool Auction::HasBiggestBid(const Player& player) const {
  const std::int32_t own = GetBid(player);
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i] != actualPlayer && bids[i] > own) return false;
  return true;
}

std::int32_t Auction::GetBid(const Player& player) const {
  const auto found = std::find(players.begin(), players.end(), &player);
  return found == players.end() ? 0 : bids[static_cast<std::size_t>(found - players.begin())];
}

void Auction::ClearEvents() {
  onAuctionStarted.Clear();
  onAuctionPlayerTurnStarted.Clear();
  onAuctionPlayerTurnEnded.Clear();
  onAuctionEnded.Clear();
}

void Auction::NextPlayer() {
  onAuctionPlayerTurnEnded.Raise(*actualPlayer);
  actualPlayerIndex = (actualPlayerIndex + 1) % static_cast<std::int32_t>(players.size());
  actualPlayer = players[static_cast<std::size_t>(actualPlayerIndex)];
  if (HasBiggestBid(*actualPlayer))
    EndAuction();
  else
    onAuctionPlayerTurnStarted.Raise(*actualPlayer);
}

void Auction::EndAuction() {
  // The listeners may drop the last other reference to this auction.
  const std::shared_ptr<Auction> keepAlive = weak_from_this().lock();
  // Set before the payment and the event, so a listener that bids, passes or withdraws from inside
  // changes nothing.
  ended = true;
  if (players.empty()) {
    // Nobody takes it: the tile goes to the bank (a bankrupt's tile still names him).
    tile.SetOwner(game, nullptr);
    onAuctionEnded.Raise(nullptr, tile, 0);
    return;
  }
  // With bidders left, the turn is already on the winner here.
  Player& winner = *actualPlayer;
  const std::int32_t bid = GetBid(winner);
  winner.AddCash(-bid);
  winner.AddTile(tile);
  tile.SetOwner(game, &winner);
  onAuctionEnded.Raise(&winner, tile, bid);
}
