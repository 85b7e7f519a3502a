/*
 * Runs the auction choice from a landing by p1 in a match of four where nobody has cash and p2 has
 * lost, then runs it again while the auction is open.
 */
#include "core/Actions/PlayerActions/StartAuctionAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Auction.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(StartAuctionAction, AuctionsAmongThePlayersStillInTheLanderFirst) {
  // With no cash neither the purchase nor the investment is offered, so the auction is both first
  // and last in the list.
  MatchFixture match({.seats = NumberedSeats(4), .cash = 0});
  match.game().SetActualPlayerMoved(true);
  match.game().EndTurn();  // p1 is on turn
  match.player(2).SetLost(true);
  std::shared_ptr<PlayerAction> auction;
  auto offer = Game::onEmptyObtainable.Connect([&](Game&, const PlayerActions& choices, ObtainableTile&) {
    ASSERT_EQ(choices.size(), 1u) << "without cash only the auction is offered";
    auction = choices.front();
  });
  match.Land(match.player(1), match.tile("streetB1"));
  std::shared_ptr<Auction> started;
  Player* first = nullptr;
  auto announced = Game::onAuctionStarted.Connect([&](const std::shared_ptr<Auction>& running, Player& bidder) {
    started = running;
    first = &bidder;
  });
  ASSERT_TRUE(auction->DoAction(match.game()));
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(first, &match.player(1));
  // The list keeps seat order without p2; that p1 bids first shows only in the bidder passed to
  // the event.
  EXPECT_EQ(started->GetPlayers(), (std::vector<Player*>{&match.player(0), &match.player(1), &match.player(3)}));
  EXPECT_EQ(&started->GetTile(), &match.tile("streetB1"));
  EXPECT_EQ(match.game().GetActualAuction(), started);
  EXPECT_EQ(match.game().GetGameState(), GameState::EmptyObtainable) << "until the auction ends";
  // The state and the missing owner would still allow it; only the running auction refuses.
  EXPECT_FALSE(auction->DoAction(match.game())) << "no second auction while one runs";
}

}  // namespace
