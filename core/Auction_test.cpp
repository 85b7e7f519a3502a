/*
 * Plays whole auctions through the public calls and compares what listeners heard with who owns
 * and paid in the end. Play runs one table row on an auction built directly, with listeners on
 * that auction's own events. The later tests check the ended state, the reported bids and the
 * separation of two auctions, then let the match hold the auction and listen to the events of
 * Game, where the bank's takings are checked too. Every test builds its own match, so no cash or
 * ownership carries over.
 */
#include "core/Auction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Tiles/ObtainableTile.h"
#include "core/testing/MatchFixture.h"

namespace {

enum class Op { Bid, Pass, Forfeit };

// The amount is read for Op::Bid alone; a pass or withdrawal leaves it at 0.
struct Move {
  int seat;
  Op op;
  std::int32_t amount = 0;
};

// One table row: moves are played in order, and turns must count refused moves too, since a
// refusal raises the same seat again.
struct Case {
  const char* name;
  std::vector<std::int32_t> cash;  // one seat each, all bidding, seat 0 first
  std::vector<Move> moves;
  std::vector<int> turns;  // seats whose bidding turn was raised, in order
  int winner;              // -1: nobody won
  std::int32_t bid;
};

// Plays the moves on an auction of streetB1 (price 200) and checks turns, winner and payment.
void Play(const Case& c) {
  MatchFixture match({.seats = NumberedSeats(static_cast<int>(c.cash.size()))});
  std::vector<Player*> bidders;
  for (std::size_t seat = 0; seat < c.cash.size(); ++seat) {
    Player& bidder = match.player(static_cast<int>(seat));
    // Adds the difference, so the seat holds exactly the row's cash whatever the fixture gave it:
    // 500 wanted from 1000 adds -500.
    bidder.AddCash(c.cash[seat] - bidder.GetCash());
    bidders.push_back(&bidder);
  }
  auto& street = match.tile<ObtainableTile>("streetB1");
  auto auction = std::make_shared<Auction>(match.game(), bidders, street, *bidders.front());
  auto seatOf = [&](const Player& player) {
    for (std::size_t seat = 0; seat < bidders.size(); ++seat)
      if (bidders[seat] == &player) return static_cast<int>(seat);
    // Differs from the -1 that stands for no winner, so a stranger cannot be taken for one.
    return -2;
  };
  std::vector<int> turns;
  // One text per ending, such as "0 at 10"; keeping a list shows a missing ending as well as a
  // second one.
  std::vector<std::string> endings;
  auto started = auction->onAuctionPlayerTurnStarted.Connect([&](Player& player) { turns.push_back(seatOf(player)); });
  auto ended = auction->onAuctionEnded.Connect([&](Player* winner, ObtainableTile& tile, std::int32_t bid) {
    EXPECT_EQ(&tile, &street);
    endings.push_back(std::to_string(winner ? seatOf(*winner) : -1) + " at " + std::to_string(bid));
  });
  auction->StartAuction();
  for (const Move& move : c.moves) {
    Player& player = *bidders[static_cast<std::size_t>(move.seat)];
    switch (move.op) {
      case Op::Bid:
        auction->PlaceBid(player, move.amount);
        break;
      case Op::Pass:
        auction->PassBid(player);
        break;
      case Op::Forfeit:
        auction->Forfeit(player);
        break;
    }
  }
  EXPECT_EQ(turns, c.turns) << c.name;
  // Stops here on a wrong ending, as the owner and cash below follow from it.
  ASSERT_EQ(endings, std::vector<std::string>{std::to_string(c.winner) + " at " + std::to_string(c.bid)}) << c.name;
  if (c.winner >= 0) {
    Player& winner = *bidders[static_cast<std::size_t>(c.winner)];
    EXPECT_EQ(street.GetOwner(), &winner) << c.name;
    // May go below 0: cash 50 with a bid of 80 leaves -30.
    EXPECT_EQ(winner.GetCash(), c.cash[static_cast<std::size_t>(c.winner)] - c.bid) << c.name;
    EXPECT_EQ(winner.GetOwnedTiles(), std::vector<ObtainableTile*>{&street}) << c.name;
  } else {
    EXPECT_EQ(street.GetOwner(), nullptr) << c.name;
  }
}

TEST(Auction, BiddingPassingAndWithdrawing) {
  // In the equal-bid row seat 1's 10 does not exceed 10, so seat 1 is asked twice; 11 is accepted,
  // seat 0 passes, and the turn reaching seat 1 ends the auction unraised, which gives turns 0, 1,
  // 1, 0. In the four-seat row seat 3 withdraws from index 3, the index wraps to 0, and seat 0
  // leads with 10, so the auction ends though three bidders remain.
  const Case cases[] = {
      {"nobody may pass or bid 0 before a first bid",
       {500, 500},
       {{0, Op::Pass}, {0, Op::Bid, 0}, {0, Op::Bid, 10}, {1, Op::Pass}},
       {0, 0, 0, 1},
       0,
       10},
      {"the turn comes back to the highest bidder", {500, 500}, {{0, Op::Bid, 10}, {1, Op::Bid, 20}, {0, Op::Pass}}, {0, 1, 0}, 1, 20},
      {"an equal bid is refused",
       {500, 500},
       {{0, Op::Bid, 10}, {1, Op::Bid, 10}, {1, Op::Bid, 11}, {0, Op::Pass}},
       {0, 1, 1, 0},
       1,
       11},
      {"a bidder out of turn is refused and the bidder on turn asked again",
       {500, 500},
       {{1, Op::Bid, 50}, {0, Op::Bid, 10}, {1, Op::Pass}},
       {0, 0, 1},
       0,
       10},
      {"a single participant wins his own bid", {500}, {{0, Op::Bid, 1}}, {0}, 0, 1},
      {"a bidder without cash withdraws before any bid: the other wins at 0",
       {0, 500},
       {{0, Op::Forfeit}},
       {0},
       1,
       0},
      {"a bidder with cash may not withdraw before any bid", {500, 500}, {{0, Op::Forfeit}, {0, Op::Bid, 5}, {1, Op::Pass}}, {0, 0, 1}, 0, 5},
      {"the withdrawal of the last in the list hands the turn to the first",
       {500, 500, 500},
       {{0, Op::Bid, 10}, {1, Op::Bid, 20}, {2, Op::Forfeit}, {0, Op::Pass}},
       {0, 1, 2, 0},
       1,
       20},
      {"a withdrawal that leaves the turn with the leader ends the auction",
       {500, 500, 500, 500},
       {{0, Op::Bid, 10}, {1, Op::Pass}, {2, Op::Pass}, {3, Op::Forfeit}},
       {0, 1, 2, 3},
       0,
       10},
      {"the leader may not withdraw while he holds cash",
       {500, 500},
       {{0, Op::Bid, 10}, {1, Op::Bid, 20}, {0, Op::Bid, 30}, {1, Op::Forfeit}},
       {0, 1, 0, 1},
       0,
       30},
      {"the withdrawal of the last participant ends without a winner", {0}, {{0, Op::Forfeit}}, {0}, -1, 0},
      {"a winning bid above the cash leaves the winner in debt", {50, 500}, {{0, Op::Bid, 80}, {1, Op::Pass}}, {0, 1}, 0, 80},
  };
  for (const Case& c : cases) Play(c);
}

TEST(Auction, NothingHappensOnceEnded) {
  MatchFixture match;
  auto& street = match.tile<ObtainableTile>("streetB1");
  auto auction = std::make_shared<Auction>(match.game(), std::vector<Player*>{&match.player(0), &match.player(1)}, street,
                                           match.player(0));
  // Counts turns and endings together, so either kind of reaction after the end would show.
  int raised = 0;
  auto turns = auction->onAuctionPlayerTurnStarted.Connect([&](Player&) { ++raised; });
  auto ends = auction->onAuctionEnded.Connect([&](Player*, ObtainableTile&, std::int32_t) { ++raised; });
  auction->StartAuction();
  auction->PlaceBid(match.player(0), 10);
  auction->PassBid(match.player(1));  // player 0 wins at 10
  // 3 by now: two turns and one ending.
  const int afterEnd = raised;
  // Player 0 still holds the turn, so only the ended state can silence these calls; a refusal
  // would raise his turn again.
  auction->PassBid(match.player(0));
  auction->PlaceBid(match.player(0), 99);
  auction->Forfeit(match.player(0));
  auction->StartAuction();
  EXPECT_EQ(raised, afterEnd);
  EXPECT_EQ(match.player(0).GetCash(), 990);
  EXPECT_EQ(match.player(0).GetOwnedTiles().size(), 1u);
}

TEST(Auction, ReportsBidsAndTheLead) {
  MatchFixture match({.seats = NumberedSeats(3)});
  auto& street = match.tile<ObtainableTile>("streetB1");
  // Player 1 starts from the middle, so the order is 1, 2, 0 and wraps past the end.
  auto auction = std::make_shared<Auction>(match.game(), std::vector<Player*>{&match.player(0), &match.player(1), &match.player(2)},
                                           street, match.player(1));
  EXPECT_EQ(&auction->GetActualPlayer(), &match.player(1)) << "the given first bidder starts";
  EXPECT_FALSE(auction->HasBids());
  EXPECT_EQ(auction->GetMinBid(), 0);
  auction->StartAuction();
  auction->PlaceBid(match.player(1), 40);
  EXPECT_TRUE(auction->HasBids());
  EXPECT_EQ(auction->GetMinBid(), 40);
  EXPECT_EQ(auction->GetBid(match.player(1)), 40);
  EXPECT_EQ(auction->GetBid(match.player(2)), 0);
  EXPECT_EQ(&auction->GetActualPlayer(), &match.player(2));
  // Player 2 has the turn with a bid of 0, which player 1's 40 beats.
  EXPECT_FALSE(auction->HasBiggestBid(match.player(2)));
  EXPECT_TRUE(auction->HasBiggestBid(match.player(1)));
  auction->PlaceBid(match.player(2), 60);
  // Player 0 leaves index 0 and player 1 moves into it, so the turn goes to him with his own 40
  // against 60.
  auction->Forfeit(match.player(0));
  EXPECT_EQ(auction->GetMinBid(), 60) << "a withdrawal keeps the highest bid";
  auction->PlaceBid(match.player(1), 60);
  EXPECT_EQ(auction->GetBid(match.player(1)), 40) << "a bid equal to the highest is refused";
  // Takes the same bidder from 40 to 70: a new bid replaces the old one and is not added to it.
  auction->PlaceBid(match.player(1), 70);
  EXPECT_EQ(auction->GetMinBid(), 70);
}

TEST(Auction, EachAuctionKeepsItsOwnListeners) {
  MatchFixture match;
  auto& street = match.tile<ObtainableTile>("streetB1");
  const std::vector<Player*> bidders{&match.player(0), &match.player(1)};
  auto first = std::make_shared<Auction>(match.game(), bidders, street, match.player(0));
  auto second = std::make_shared<Auction>(match.game(), bidders, match.tile<ObtainableTile>("streetB2"), match.player(0));
  int heard = 0;
  auto listener = second->onAuctionPlayerTurnStarted.Connect([&](Player&) { ++heard; });
  // Clearing and dropping the first auction must leave the listener of the second in place.
  first->ClearEvents();
  first.reset();
  second->StartAuction();
  EXPECT_EQ(heard, 1);
}

TEST(Auction, TheMatchCollectsTheWinningBidAndMovesOn) {
  MatchFixture match;
  auto& street = match.tile<ObtainableTile>("streetB1");
  std::vector<std::string> seen;
  auto started = Game::onAuctionStarted.Connect([&](const std::shared_ptr<Auction>&, Player& first) {
    seen.push_back("started " + first.GetName());
  });
  auto ended = Game::onAuctionEnded.Connect([&](Player* winner, ObtainableTile&, std::int32_t bid) {
    seen.push_back("ended " + winner->GetName() + " " + std::to_string(bid));
  });
  // StartAuction itself never raises onAuctionStarted, so the "started p1" expected below has to
  // come from this call.
  match.game().SetStartedAuction(
      std::make_shared<Auction>(match.game(), std::vector<Player*>{&match.player(0), &match.player(1)}, street, match.player(1)));
  // A weak pointer, so that the test itself does not keep the auction alive; each lock lasts for
  // one statement.
  std::weak_ptr<Auction> running = match.game().GetActualAuction();
  running.lock()->StartAuction();
  running.lock()->PlaceBid(match.player(1), 150);
  running.lock()->PassBid(match.player(0));
  EXPECT_EQ(seen, (std::vector<std::string>{"started p1", "ended p1 150"}));
  EXPECT_EQ(match.game().GetBankPayed(), 150);
  EXPECT_EQ(match.game().GetActualAuction(), nullptr);
  EXPECT_TRUE(running.expired()) << "nothing keeps an ended auction alive";
  EXPECT_EQ(match.game().GetGameState(), GameState::StartTurnAfterMove);
  EXPECT_EQ(street.GetOwner(), &match.player(1));
}

TEST(Auction, TheAutomaticAuctionIsPlayedToItsEndByTheNewActualPlayerFirst) {
  MatchFixture match;
  match.rules().SetRuleState(GameConfig::USE_AUTO_AUCTION, true);
  match.rules().SetRuleState(GameConfig::AUTO_AUCTION_TURNS, 1);
  std::vector<std::string> seen;
  auto turns = Game::onAuctionPlayerTurnStarted.Connect([&](Player& bidder) { seen.push_back("turn " + bidder.GetName()); });
  for (int seat = 0; seat < 2; ++seat) {  // seat 0 to 1, then the lap back to seat 0
    match.game().SetActualPlayerMoved(true);
    match.game().EndTurn();
  }
  // The match opened this auction during EndTurn; the test never makes one.
  const std::shared_ptr<Auction> auction = match.game().GetActualAuction();
  ASSERT_NE(auction, nullptr);
  // The turn listener was connected earlier, so a turn raised before this call would show up as an
  // extra entry in seen.
  auction->StartAuction();
  auction->PlaceBid(match.player(0), 50);
  auction->PassBid(match.player(1));
  EXPECT_EQ(seen, (std::vector<std::string>{"turn p0", "turn p1"}));
  EXPECT_EQ(auction->GetTile().GetOwner(), &match.player(0));
  EXPECT_EQ(&auction->GetTile(), &match.tile("streetA1")) << "the draw picked the first unowned property";
  // 950 is 1000 less the bid of 50, and the same 50 shows up at the bank.
  EXPECT_EQ(match.player(0).GetCash(), 950);
  EXPECT_EQ(match.game().GetBankPayed(), 50);
  EXPECT_EQ(match.game().GetActualAuction(), nullptr);
}

TEST(Auction, AnAuctionWithoutWinnerLeavesTheTileWithTheBankAndTheMatchMovesOn) {
  // Cash 0 lets the sole bidder withdraw before any bid.
  MatchFixture match({.cash = 0});
  auto& street = match.tile<ObtainableTile>("streetB1");
  // Naming an owner first means the null owner below proves that the auction cleared it.
  street.SetOwner(match.game(), &match.player(1));  // a bankrupt's tile still names him while auctioned
  match.player(1).SetLost(true);
  std::vector<Player*> winners;
  auto ended = Game::onAuctionEnded.Connect([&](Player* winner, ObtainableTile&, std::int32_t) { winners.push_back(winner); });
  match.game().SetStartedAuction(
      std::make_shared<Auction>(match.game(), std::vector<Player*>{&match.player(0)}, street, match.player(0)));
  match.game().GetActualAuction()->StartAuction();
  match.game().GetActualAuction()->Forfeit(match.player(0));
  // Exactly one ending, with a null winner.
  EXPECT_EQ(winners, std::vector<Player*>{nullptr});
  EXPECT_EQ(street.GetOwner(), nullptr);
  EXPECT_EQ(match.game().GetBankPayed(), 0);
  EXPECT_EQ(match.game().GetActualAuction(), nullptr);
  EXPECT_EQ(match.game().GetGameState(), GameState::StartTurnAfterMove);
}

}  // namespace
