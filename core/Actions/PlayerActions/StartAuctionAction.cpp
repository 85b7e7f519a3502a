/*
 * Collects the seats that have not lost and hands the game an auction among them.
 */
#include "core/Actions/PlayerActions/StartAuctionAction.h"

#include <memory>
#include <vector>

#include "core/Auction.h"
#include "core/Game.h"
#include "core/Player.h"

bool StartAuctionAction::DoAction(Game& game) {
  if (!StillOffered(game)) return false;
  std::vector<Player*> bidders;
  for (const auto& seat : game.GetPlayers())
    if (!seat->HasLost()) bidders.push_back(seat.get());
  // The lander is passed separately because the bidders keep seat order, which need not start with
  // him.
  game.SetStartedAuction(std::make_shared<Auction>(game, std::move(bidders), tile, game.GetActualPlayer()));
  return true;
}
