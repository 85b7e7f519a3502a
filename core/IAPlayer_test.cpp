/*
 * Puts computer players into small matches and checks which requests they raise and what state
 * they leave behind. A test hands out tiles, cash and cards, queues the random draws in the order
 * the decision will take them, then calls a handler or raises a game event. Turn decisions are
 * deferred, so the host's frames must run before the recorder is read, while bids and building are
 * answered inside the call. The events are static members of Game and outlive a match, so tests
 * that loop over cases build a fresh match each time and unsubscribe at the end of the pass.
 */
#include "core/IAPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Auction.h"
#include "core/Cards/Card.h"
#include "core/Cards/ObtainableCard.h"
#include "core/ComputerSeats.h"
#include "core/Offer.h"
#include "core/Trade.h"
#include "core/testing/HeadlessHost.h"
#include "core/testing/MatchTest.h"

namespace {

using Json = DocumentReader::Json;

// Matches of the tiny board (testdata/README.md) with computer ('C') and
// human ('H') seats; seat 0 is on turn. Deferred decisions wait for RunFrame.
//
//    0 cornerStart    1 streetA1 (A)   2 cardTile0 (deck 0)  3 streetA2 (A)
//    4 taxPlain       5 companyCount   6 cornerJail          7 streetB1 (B)
//    8 streetB2 (B)   9 streetB3 (B)  10 companyDice        11 cornerFree
//   12 taxSemaphore  13 roulette      14 cardTile1 (deck 1) 15 cornerGoToJail
//
// Prices: streetA1 100, streetA2 120, streetB1 and B2 200, B3 220, the
// companies 150; mortgage values half the price; buildings 50 on A, 100 on B.
class ComputerPlayerTest : public MatchTest {
 protected:
  void TearDown() override {
    // The match goes first, so the base teardown runs with no match left in the fixture.
    game.reset();
    MatchTest::TearDown();
  }

  // Seats named by their letter and number ("H0", "C1"), 1500 each.
  void Build(const std::string& seats, const std::function<void(Json&)>& editRules = {},
             Json board = LoadFixture("TinyBoard.json")) {
    std::vector<MatchSeat> named;
    // Only the letter 'C' makes a computer seat; the index completes the name, so "CH" gives C0 as
    // a computer and H1 as a person.
    for (std::size_t i = 0; i < seats.size(); ++i) named.push_back({seats[i] + std::to_string(i), seats[i] == 'C'});
    MatchTest::Build({.seats = std::move(named), .cash = 1500, .board = std::move(board), .editRules = editRules});
    // The seats can subscribe only once the match has created its players. Watching comes last and
    // empties the recorder, so a test starts with no requests from the set-up.
    ComputerSeats::Subscribe(game->GetPlayers());
    WatchRequests();
  }

  // Use this only for a seat built with 'C', since the result of AsIA is dereferenced straight
  // away.
  IAPlayer& IA(int seat) { return *P(seat).AsIA(); }
  // Cash is moved by the difference: going from 1500 to -10 adds -1510. A negative target is
  // allowed and is how the tests create debt.
  void SetCash(Player& player, std::int32_t cash) { player.AddCash(cash - player.GetCash()); }
  // Searches deck 0 of the match, not a player's hand. The counter drops only on jail cards,
  // because the type is tested first, so JailCard(1) skips one jail card and returns the next.
  ObtainableCard& JailCard(int which = 0) {
    for (Card* card : game->GetNormalCards()[0])
      if (card->GetCardType() == CardType::Jail && which-- == 0) return *card->AsObtainable();
    // Reached when the deck has fewer jail cards than asked for; throwing stops the test at the
    // cause instead of returning a reference to nothing.
    throw std::logic_error("no jail card");
  }

  void RunFrame() { host.RunFrame(); }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
  }

  // The computer players' requests and answers, in order.
  void WatchRequests() {
    // Dropping the earlier names lets a test call this again after its set-up, so that only what
    // follows counts.
    requests.Reset();
    requests.Watch(Game::onIaThrowDices, "onIaThrowDices");
    requests.Watch(Game::onIaEndTurn, "onIaEndTurn");
    requests.Watch(Game::onIaPaysToExitJail, "onIaPaysToExitJail");
    requests.Watch(Game::onJailCardUsed, "onJailCardUsed");
    requests.Watch(Game::onIaBuyTile, "onIaBuyTile");
    requests.Watch(Game::onIaStartAuction, "onIaStartAuction");
    requests.Watch(Game::onIaBuilt, "onIaBuilt");
    requests.Watch(Game::onPlayerMakesOffer, "onPlayerMakesOffer");
    requests.Watch(Game::onPlayerAcceptsOffer, "onPlayerAcceptsOffer");
    requests.Watch(Game::onPlayerRefusesOffer, "onPlayerRefusesOffer");
    requests.Watch(Game::onPlayerMortgaged, "onPlayerMortgaged");
    requests.Watch(Game::onPlayerUnmortaged, "onPlayerUnmortaged");
    requests.Watch(Game::onPlayerBankrupt, "onPlayerBankrupt");
    requests.Watch(Game::onIaAuctionBid, "onIaAuctionBid");
    requests.Watch(Game::onIaAuctionForfeit, "onIaAuctionForfeit");
    requests.Watch(Game::onIaAuctionPass, "onIaAuctionPass");
  }
  // "none" stands for an empty record, so a table can expect silence with the same string
  // comparison as a request.
  std::string FirstRequest() const { return requests.names.empty() ? "none" : requests.names.front(); }

  EventRecorder requests;
};

// ---- Turn decisions

TEST_F(ComputerPlayerTest, TurnDecisionsByStateAndDraw) {
  struct Case {
    const char* name;
    // Picks both the handler to call and the moved flag of the match; the two must agree or the
    // decision is dropped.
    bool beforeMove;
    std::int32_t cash;
    std::int32_t jailedTurns;
    bool jailCard;
    bool completeGroup;  // it owns group A whole
    bool tradeable;      // it owns streetB1, a person owns streetB2
    // Taken from the front. In {10, 0, 0, 99} the 10 chooses to trade, and the rest feed the
    // proposal: target, price difference, whether tiles are offered.
    std::vector<std::int32_t> draws;
    std::string request;
  };
  // The draws sit on the edges of the ranges: 10 still trades, 11 and 20 build, 21 does neither. A
  // choice that is not possible falls back to throwing the dice. Debt and the last jailed turn are
  // settled before any draw, which is why those rows queue none.
  const Case cases[] = {
      {"debt sells before anything, also jailed", true, -10, 1, true, false, true, {}, "onPlayerMortgaged"},
      {"last jailed turn uses the jail card", true, 1500, 1, true, false, false, {}, "onJailCardUsed"},
      {"last jailed turn without a jail card asks for the bail", true, 1500, 1, false, false, false, {}, "onIaPaysToExitJail"},
      {"two jailed turns left: the draw, then the throw", true, 1500, 2, true, false, false, {50}, "onIaThrowDices"},
      {"draw 10 with no trade possible throws", true, 1500, 0, false, true, false, {10}, "onIaThrowDices"},
      {"draw 10 proposes a trade", true, 1500, 0, false, false, true, {10, 0, 0, 99}, "onPlayerMakesOffer"},
      {"draw 11 builds on a complete group", true, 1500, 0, false, true, false, {11}, "onIaBuilt"},
      {"draw 15 without a complete group throws", true, 1500, 0, false, false, true, {15}, "onIaThrowDices"},
      {"draw 21 throws though everything is possible", true, 1500, 0, false, true, true, {21}, "onIaThrowDices"},
      {"after the move, draw 50 ends the turn", false, 1500, 0, false, false, false, {50}, "onIaEndTurn"},
      {"after the move, draw 20 builds", false, 1500, 0, false, true, false, {20}, "onIaBuilt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build("CH");
    IAPlayer& ia = IA(0);
    SetCash(ia, c.cash);
    ia.SetJailed(c.jailedTurns);
    if (c.jailCard) ia.AddCard(JailCard());
    if (c.completeGroup) {
      Give(ia, "streetA1");
      Give(ia, "streetA2");
    }
    if (c.tradeable) {
      Give(ia, "streetB1");
      Give(P(1), "streetB2");
    }
    for (std::int32_t draw : c.draws) random->Push(draw);
    game->SetActualPlayerMoved(!c.beforeMove);
    // Watching starts after the holdings are set up, so the first name recorded comes from the
    // decision itself.
    WatchRequests();

    if (c.beforeMove)
      ia.OnStartTurnBeforeMove(*game);
    else
      ia.OnStartTurnAfterMove(*game);
    EXPECT_TRUE(requests.names.empty()) << "decided inside the call";
    // One frame runs the decision and the second runs a follow-up it may have asked for. Only the
    // first request is compared for that reason.
    RunFrames(2);
    EXPECT_EQ(FirstRequest(), c.request);
    EXPECT_EQ(ia.IAIsBeforeMove(), c.beforeMove);
    // Without this the handlers of this pass would still be connected to the static events and
    // hear the next pass too.
    Game::UnSuscribeEventFromGame();
  }
}

TEST_F(ComputerPlayerTest, JailCardFreesAndLeavesTheHand) {
  Build("CH");
  IAPlayer& ia = IA(0);
  // With one jailed turn left the card is used without a draw, so none is queued here.
  ia.SetJailed(1);
  ia.AddCard(JailCard());
  ia.OnStartTurnBeforeMove(*game);
  RunFrame();
  EXPECT_FALSE(ia.IsJailed());
  EXPECT_TRUE(ia.GetCards().empty());
}

TEST_F(ComputerPlayerTest, DecisionForAnotherTurnOrPhaseDoesNothing) {
  struct Case {
    const char* name;
    int seat;
    bool moved;
    bool beforeMove;
    bool lost;
  };
  // Each row breaks one condition of a valid decision: being on turn, not having lost, and a moved
  // flag that fits the handler.
  const Case cases[] = {
      {"not on turn", 1, false, true, false},
      {"lost", 0, false, true, true},
      {"before-move decision after the move", 0, true, true, false},
      {"after-move decision before the move", 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both seats are computers, so the row that is not on turn can ask seat 1 for a decision.
    Build("CC");
    IAPlayer& ia = IA(c.seat);
    ia.SetLost(c.lost);
    game->SetActualPlayerMoved(c.moved);
    // A decision that got through would take this 50 and throw the dice or end the turn, so "none"
    // shows it was stopped and did not merely pick nothing.
    random->Push(50);
    WatchRequests();
    if (c.beforeMove)
      ia.OnStartTurnBeforeMove(*game);
    else
      ia.OnStartTurnAfterMove(*game);
    RunFrame();
    EXPECT_EQ(FirstRequest(), "none");
    Game::UnSuscribeEventFromGame();
  }
}

// An auction that runs when a turn starts (the automatic one, or a bankrupt's
// queued ones) holds the turn: the host resumes the player once it ended, and
// that resume must be its only decision chain.
TEST_F(ComputerPlayerTest, TakesNoTurnDecisionWhileAnAuctionRuns) {
  Build("CH");
  IAPlayer& ia = IA(0);
  // Asked for while no auction exists yet, but run after one has been set. A check made only at
  // the time of the call would let this one through, so the auction has to be looked for when the
  // decision runs.
  ia.OnStartTurnBeforeMove(*game);  // due once the auction has started
  // The person is the only bidder, so whatever the computer seat raises can only be a turn
  // decision.
  auto auction = std::make_shared<Auction>(*game, std::vector<Player*>{&P(1)}, Property("streetA1"), P(1));
  game->SetStartedAuction(auction);
  ia.OnStartTurnBeforeMove(*game);  // asked for while it runs
  ia.OnStartTurnAfterMove(*game);
  RunFrames(2);
  EXPECT_EQ(FirstRequest(), "none");

  auction->StartAuction();
  // With a single bidder the first bid ends the auction at once, which the null check below
  // confirms before the silence afterwards is tested.
  auction->PlaceBid(P(1), 10);  // the only bidder wins
  ASSERT_EQ(game->GetActualAuction(), nullptr);
  RunFrames(2);
  EXPECT_EQ(FirstRequest(), "none") << "the auction's end is the host's to answer";

  // The draw is queued only now, because the requests made earlier must have been dropped and not
  // merely postponed.
  random->Push(50);
  ia.OnStartTurnBeforeMove(*game);  // the host's hand-back
  RunFrames(2);
  // The whole list is compared: a chain left over from the earlier calls would show up as an extra
  // request.
  EXPECT_EQ(requests.names, std::vector<std::string>{"onIaThrowDices"});
}

TEST_F(ComputerPlayerTest, DeferredDecisionOutlivingItsMatchDoesNothing) {
  Build("CC");
  IA(0).OnStartTurnBeforeMove(*game);
  // The host belongs to the fixture and outlives the match, so the decision is still queued when
  // the frame runs and has to notice that its match is gone.
  game.reset();
  RunFrame();
  EXPECT_EQ(FirstRequest(), "none");
}

TEST_F(ComputerPlayerTest, BuysWhenItsCashCoversThePriceElseAsksForTheAuction) {
  struct Case {
    const char* name;
    std::int32_t cash;
    bool purchaseOffered;
    std::string request;
  };
  const Case cases[] = {
      {"cash equal to the price buys", 100, true, "onIaBuyTile"},
      {"one less asks for the auction", 99, false, "onIaStartAuction"},
      {"enough cash but no purchase offered asks for the auction", 100, false, "onIaStartAuction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build("CH");
    SetCash(IA(0), c.cash);
    ObtainableTile& tile = Property("streetA1");
    // The auction action is in the list in every row, the purchase only where the row offers it.
    // The last row shows that cash of 100 against a price of 100 is not enough on its own; the
    // purchase must also be on offer.
    PlayerActions actions;
    if (c.purchaseOffered) actions.push_back(std::make_shared<BuyTileAction>(tile));
    actions.push_back(std::make_shared<StartAuctionAction>(tile));
    WatchRequests();
    IA(0).OnEmptyObtainable(*game, actions, tile);
    RunFrame();
    EXPECT_EQ(requests.names, std::vector<std::string>{c.request});
    Game::UnSuscribeEventFromGame();
  }
}

// ---- Auctions

TEST_F(ComputerPlayerTest, AuctionLimitIsThePriceUpToNineteenPercentMore) {
  // The two ends of the margin. On a price of 200 a margin of 0 gives a limit of 200, and 19 gives
  // 200 * 119 / 100 = 238.
  for (std::int32_t margin : {0, 19}) {
    SCOPED_TRACE(margin);
    Build("CH");
    // Queued before the announcement, since the limit is drawn when the deferred start runs in the
    // next frame.
    random->Push(margin);
    game->SetStartedAuction(std::make_shared<Auction>(*game, std::vector<Player*>{&P(0), &P(1)}, Property("streetB1"), P(0)));
    EXPECT_EQ(IA(0).GetActualAuctionMaxBid(), 0) << "set inside the announcement";
    RunFrame();
    EXPECT_EQ(IA(0).GetActualAuction(), game->GetActualAuction());
    EXPECT_EQ(IA(0).GetActualAuctionMaxBid(), 200 * (100 + margin) / 100);
    Game::UnSuscribeEventFromGame();
  }
}

TEST_F(ComputerPlayerTest, BidsByHighestBidLimitAndCash) {
  struct Case {
    const char* name;
    // An opening bid of 21 needs more cash than 21. Otherwise half the cash is bid, rounded down
    // (20 and 21 both give 10), but at least 1 while there is any cash, since half of 1 would be
    // 0.
    std::int32_t cash;
    // Sets the limit on the price of 200: margin 0 gives 200 and 19 gives 238.
    std::int32_t limitMargin;
    std::int32_t highest;  // the person bids this first; 0: the computer opens
    // Multiplies the highest bid, then one is added: 100 * 1.1 + 1 = 111. From 230 the result is
    // 254, beyond the limit of 238, so the next draw decides.
    float raise;
    // Matters only beyond the limit: up to 20 the player bids anyway, from 21 it withdraws. The
    // value 99 in the other rows would make a wrongly taken branch visible as a withdrawal.
    std::int32_t beyondLimitDraw;
    std::string request;
    std::int32_t bid;
  };
  // streetB1, price 200: the opening bid is 21.
  const Case cases[] = {
      {"opens at a tenth of the price plus one", 1500, 0, 0, 1.1f, 99, "onIaAuctionBid", 21},
      {"raises the highest bid by 10 percent, plus one", 1500, 19, 100, 1.1f, 99, "onIaAuctionBid", 111},
      {"raises the highest bid by 20 percent, plus one", 1500, 19, 100, 1.2f, 99, "onIaAuctionBid", 121},
      {"beyond its limit it bids on a draw of 20", 1500, 19, 230, 1.1f, 20, "onIaAuctionBid", 254},
      {"beyond its limit it withdraws on a draw of 21", 1500, 19, 230, 1.1f, 21, "onIaAuctionForfeit", 0},
      {"a first bid beyond its cash: half its cash", 20, 0, 0, 1.1f, 99, "onIaAuctionBid", 10},
      {"cash equal to the first bid: half its cash, not a refused withdrawal", 21, 0, 0, 1.1f, 99, "onIaAuctionBid", 10},
      {"cash 1 before any bid: bids 1", 1, 0, 0, 1.1f, 99, "onIaAuctionBid", 1},
      {"no cash before any bid: withdraws", 0, 0, 0, 1.1f, 99, "onIaAuctionForfeit", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build("CH");
    IAPlayer& ia = IA(0);
    Player& person = P(1);
    SetCash(ia, c.cash);
    std::int32_t bid = 0;
    auto bidConnection = Game::onIaAuctionBid.Connect([&bid](IAPlayer&, std::int32_t cash) { bid = cash; });
    // Whoever has to act first must lead the bidder list: the person when there is a bid to raise,
    // otherwise the computer.
    Player& first = c.highest > 0 ? person : static_cast<Player&>(ia);
    auto auction = std::make_shared<Auction>(*game, std::vector<Player*>{&first, first.IsIA() ? &person : &ia},
                                             Property("streetB1"), first);
    random->Push(c.limitMargin);
    game->SetStartedAuction(auction);
    // The limit has to be drawn in this frame, before the two bidding draws are queued, or it
    // would take the wrong number.
    RunFrame();
    random->PushFloat(c.raise);
    random->Push(c.beyondLimitDraw);
    WatchRequests();
    // Either call passes the turn to the computer, which answers inside it, so no frame runs
    // before the request is checked. The draws above must therefore already be queued.
    if (c.highest > 0)
      auction->PlaceBid(person, c.highest);
    else
      auction->StartAuction();
    EXPECT_EQ(FirstRequest(), c.request);
    if (c.request == "onIaAuctionBid") {
      EXPECT_EQ(bid, c.bid);
      EXPECT_GT(bid, auction->GetMinBid()) << "a bid the auction would refuse";
    }
    Game::UnSuscribeEventFromGame();
  }
}

TEST_F(ComputerPlayerTest, LeaderPassesInsteadOfBiddingAgainstItself) {
  // With two persons after it, the turn stays with a seat that does not answer by itself, and the
  // computer keeps the lead.
  Build("CHH");
  IAPlayer& ia = IA(0);
  auto auction = std::make_shared<Auction>(*game, std::vector<Player*>{&P(0), &P(1), &P(2)}, Property("streetB1"), P(0));
  game->SetStartedAuction(auction);
  RunFrame();
  auction->PlaceBid(ia, 50);  // the turn moves on; the computer leads
  WatchRequests();
  // Called by hand to put the leader on turn again. A bid here would only raise the price it
  // already leads with.
  ia.OnAuctionPlayerTurnStarted(ia);
  EXPECT_EQ(requests.names, std::vector<std::string>{"onIaAuctionPass"});
}

TEST_F(ComputerPlayerTest, AuctionEndClearsOnlyTheAuctionThatEnded) {
  Build("CH");
  IAPlayer& ia = IA(0);
  auto first = std::make_shared<Auction>(*game, std::vector<Player*>{&P(0), &P(1)}, Property("streetA1"), P(0));
  game->SetStartedAuction(first);
  RunFrame();
  ASSERT_EQ(ia.GetActualAuction(), first);

  // The end is matched by tile: the player holds the auction of streetA1, so news about streetB1
  // must leave it alone.
  ia.OnAuctionEnded(&P(1), Property("streetB1"), 10);
  RunFrame();
  EXPECT_EQ(ia.GetActualAuction(), first) << "another tile's end";
  ia.OnAuctionEnded(&P(1), Property("streetA1"), 10);
  RunFrame();
  EXPECT_EQ(ia.GetActualAuction(), nullptr);
  // The limit is cleared together with the auction, so that no old limit is left for the next one.
  EXPECT_EQ(ia.GetActualAuctionMaxBid(), 0);
}

TEST_F(ComputerPlayerTest, BiddingOpenedBeforeItsDeferredStartStillGetsALimit) {
  Build("CH");
  auto auction = std::make_shared<Auction>(*game, std::vector<Player*>{&P(0), &P(1)}, Property("streetB1"), P(0));
  // The only draw queued: 200 * 110 / 100 = 220. The limit is drawn by whichever comes first, the
  // bidding turn or the deferred start, and the later one must keep it.
  random->Push(10);
  game->SetStartedAuction(auction);
  WatchRequests();
  auction->StartAuction();  // in the same frame as the announcement
  EXPECT_EQ(IA(0).GetActualAuctionMaxBid(), 220);
  EXPECT_EQ(FirstRequest(), "onIaAuctionBid");
  RunFrame();
  EXPECT_EQ(IA(0).GetActualAuctionMaxBid(), 220) << "the deferred start drew a second limit";
}

// A bankrupt's tiles auctioned one after another among computer bidders: the
// next auction starts while each bidder still holds the one that ended.
TEST_F(ComputerPlayerTest, QueuedAuctionsOfABankruptAllComeToAnEnd) {
  // This test runs its own match on its own host, so subscriptions to the shared events are
  // cleared before that match is built.
  Game::UnSuscribeEventFromGame();
  HeadlessHost headless(7);
  // A fixed seed takes the place of queued draws, so the bidding varies between players but
  // repeats from run to run.
  const auto built =
      MatchFixture::NewMatch({.seats = {{"C0", true}, {"C1", true}, {"C2", true}}, .cash = 1500, .seed = 7}, headless);
  Game& match = *built;
  headless.Attach(match);
  Player& bankrupt = *match.GetPlayers()[0];
  // Ownership is kept on both sides, in the player's list and in the tile, so both are set before
  // the bankruptcy puts the tiles up for auction.
  for (const char* id : {"streetA1", "streetB1", "companyCount"}) {
    ObtainableTile& tile = *match.FindTile(id)->AsObtainable();
    bankrupt.AddTile(tile);
    tile.SetOwner(match, &bankrupt);
  }
  match.SetBankrupt(bankrupt);
  // Stops as soon as no work is pending. The cap of 100 frames turns an auction that never ends
  // into a failed check instead of a hanging test.
  for (int frame = 0; frame < 100 && headless.HasPendingWork(); ++frame) headless.RunFrame();

  EXPECT_EQ(headless.Failure(), "");
  EXPECT_EQ(match.GetActualAuction(), nullptr);
  for (const char* id : {"streetA1", "streetB1", "companyCount"}) {
    const Player* owner = match.FindTile(id)->AsObtainable()->GetOwner();
    ASSERT_NE(owner, nullptr) << id;
    EXPECT_NE(owner, &bankrupt) << id;
  }
  headless.Detach();
}

// ---- Trades

TEST_F(ComputerPlayerTest, JudgesAnOfferByPricesJailCardsCashAndADrawnMargin) {
  struct Case {
    const char* name;
    std::int32_t margin;
    bool withJailCard;  // the proposer gives a jail card (twice the bail, 100) and 20 instead of 120
    std::string answer;
  };
  // It gives streetA1 (100) and receives 120.
  const Case cases[] = {
      {"margin -5 accepts", -5, false, "onPlayerAcceptsOffer"},
      {"margin 19 accepts", 19, false, "onPlayerAcceptsOffer"},
      {"margin 20 refuses", 20, false, "onPlayerRefusesOffer"},
      {"margin 29 refuses", 29, false, "onPlayerRefusesOffer"},
      {"a jail card counts twice the bail", 19, true, "onPlayerAcceptsOffer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build("HC");
    Player& person = P(0);
    IAPlayer& ia = IA(1);
    Give(ia, "streetA1");
    Offer::Cards cards;
    if (c.withJailCard) {
      // The card must be in the proposer's hand before it is offered. The next call finds the same
      // card again, because JailCard looks through the match's deck.
      person.AddCard(JailCard());
      cards.push_back(&JailCard());
    }
    auto trade = std::make_shared<Trade>(*game, Offer(person, {}, cards, c.withJailCard ? 20 : 120),
                                         Offer(ia, {&Property("streetA1")}, {}, 0));
    random->Push(c.margin);
    // Watching starts before the trade, so the proposal itself is the first name and the answer
    // the second.
    WatchRequests();
    ASSERT_TRUE(game->Trade(trade));
    RunFrame();
    EXPECT_EQ(requests.names, (std::vector<std::string>{"onPlayerMakesOffer", c.answer}));
    Game::UnSuscribeEventFromGame();
  }
}

// The proposer waits for an answer: a good deal that can no longer be made
// (its street went elsewhere before the judgement ran) is refused.
TEST_F(ComputerPlayerTest, RefusesAGoodOfferWhoseStreetIsNoLongerItsOwn) {
  Build("HCH");
  IAPlayer& ia = IA(1);
  Give(ia, "streetA1");
  // 500 for a street worth 100 is good at any margin used in the table above, so a refusal can
  // only come from the changed owner.
  auto trade = std::make_shared<Trade>(*game, Offer(P(0), {}, {}, 500), Offer(ia, {&Property("streetA1")}, {}, 0));
  WatchRequests();
  ASSERT_TRUE(game->Trade(trade));
  // The trade was valid when it was made, and the street moves before the frame that judges it.
  // The judgement therefore has to check ownership again.
  ia.RemoveTile(Property("streetA1"));
  Give(P(2), "streetA1");
  RunFrame();
  EXPECT_EQ(requests.names, (std::vector<std::string>{"onPlayerMakesOffer", "onPlayerRefusesOffer"}));
  EXPECT_EQ(P(0).GetCash(), 1500);
  EXPECT_EQ(Property("streetA1").GetOwner(), &P(2));
}

TEST_F(ComputerPlayerTest, IgnoresAnOfferAddressedToSomeoneElse) {
  Build("CHH");
  Give(P(2), "streetA1");
  auto trade = std::make_shared<Trade>(*game, Offer(P(1), {}, {}, 500), Offer(P(2), {&Property("streetA1")}, {}, 0));
  ASSERT_TRUE(game->Trade(trade));
  // Watching starts after the proposal, which is not an answer. The receiver is a person, so any
  // name recorded would come from the uninvolved computer seat.
  WatchRequests();
  RunFrame();
  EXPECT_EQ(FirstRequest(), "none");
}

TEST_F(ComputerPlayerTest, ProposalTargetsTheTileThatLeavesFewestMissing) {
  // streetA2 completes group A; streetB2 would still leave streetB3 missing.
  Build("CHH");
  // It holds one street of each group. Group A has two streets, so one more completes it; group B
  // has three, so one more still leaves a gap.
  IAPlayer& ia = IA(0);
  Give(ia, "streetA1");
  Give(ia, "streetB1");
  Give(P(1), "streetA2");
  Give(P(2), "streetB2");
  random->Push({0, 0, 0});  // target, price difference, offering tiles
  std::shared_ptr<Trade> offered;
  auto connection = Game::onPlayerMakesOffer.Connect([&offered](const std::shared_ptr<Trade>& trade) { offered = trade; });
  ia.Negotiate(*game, true);
  RunFrame();
  ASSERT_NE(offered, nullptr);
  // The exact list is compared: the proposal asks for the one street and nothing besides.
  EXPECT_EQ(offered->GetToPlayerOffer().GetTiles(), Offer::Tiles{&Property("streetA2")});
  EXPECT_EQ(&offered->GetToPlayerOffer().GetPlayer(), &P(1));
}

TEST_F(ComputerPlayerTest, EachProposalFollowsTheHoldingsOfItsTime) {
  // streetA2 goes from H1 to H2, then H2 drops out: the second proposal asks
  // H2, the third finds nobody to ask and goes on deciding.
  Build("CHH");
  IAPlayer& ia = IA(0);
  Give(ia, "streetA1");
  Give(P(1), "streetA2");
  std::vector<const Player*> asked;
  auto connection = Game::onPlayerMakesOffer.Connect(
      [&asked](const std::shared_ptr<Trade>& trade) { asked.push_back(&trade->GetToPlayerOffer().GetPlayer()); });
  // The 99 keeps tiles out of the offer, so cash alone pays for it and only the person asked
  // differs between the rounds.
  random->Push({0, 0, 99});  // target, difference, no tiles offered
  ia.Negotiate(*game, true);
  RunFrame();
  // The street changes hands between two proposals, so a target remembered from the first round
  // would ask the wrong person.
  P(1).RemoveTile(Property("streetA2"));
  Give(P(2), "streetA2");
  random->Push({0, 0, 99});
  ia.Negotiate(*game, true);
  RunFrame();
  EXPECT_EQ(asked, (std::vector<const Player*>{&P(1), &P(2)}));
  P(2).SetLost(true);
  // With nobody to ask, the proposal takes no draws of its own, so this 50 is still first in line
  // for the turn decision and leads to the throw.
  random->Push({50});  // the next turn draw
  WatchRequests();
  ia.Negotiate(*game, true);
  RunFrames(2);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(requests.names, std::vector<std::string>{"onIaThrowDices"});
}

TEST_F(ComputerPlayerTest, ProposalWithNothingToOfferGoesOnDeciding) {
  // Target streetA2 (120) at -30: value 84, below streetA1's price and twice
  // the bail (100); cash 150 is below 84 + 100, so no cash either.
  Build("CH");
  IAPlayer& ia = IA(0);
  Give(ia, "streetA1");
  Give(P(1), "streetA2");
  SetCash(ia, 150);
  // The first three draws are used up by the failed proposal. If it took one more or one less, the
  // 50 would not reach the turn decision.
  random->Push({0, -30, 0, 50});  // target, difference, offering tiles, then the next turn draw
  WatchRequests();
  ia.Negotiate(*game, true);
  // The first frame gives up the proposal, the second runs the turn decision that follows it.
  RunFrames(2);
  EXPECT_EQ(requests.names, std::vector<std::string>{"onIaThrowDices"});
}

TEST_F(ComputerPlayerTest, ProposalNeverOffersNegativeCash) {
  // Target streetA2 (120) at +0: two jail cards take 2 x 100 off the value,
  // leaving -80; the offer gives the cards and no cash.
  Json board = LoadFixture("TinyBoard.json");
  // Adds a copy of the card under its own id, so that JailCard(1) finds a second one. The loop
  // must stop right after the insertion, because growing the array can invalidate both the
  // iteration and the card reference.
  for (Json& card : board["cardsNormals"][0])
    if (card["type"] == 4) {
      Json second = card;
      second["id"] = "n04b";
      board["cardsNormals"][0].push_back(second);
      break;
    }
  Build("CH", {}, board);
  IAPlayer& ia = IA(0);
  Give(ia, "streetA1");
  Give(P(1), "streetA2");
  ia.AddCard(JailCard(0));
  ia.AddCard(JailCard(1));
  random->Push({0, 0, 99});  // target, difference, no tiles offered
  std::shared_ptr<Trade> offered;
  auto connection = Game::onPlayerMakesOffer.Connect([&offered](const std::shared_ptr<Trade>& trade) { offered = trade; });
  ia.Negotiate(*game, true);
  RunFrame();
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->GetFromPlayerOffer().GetCards().size(), 2u);
  EXPECT_TRUE(offered->GetFromPlayerOffer().GetTiles().empty());
  // Two cards worth 100 each exceed the 120 asked, and the remaining -80 becomes 0; a negative
  // amount would demand cash from the other side.
  EXPECT_EQ(offered->GetFromPlayerOffer().GetCash(), 0);
}

// ---- Building and selling

TEST_F(ComputerPlayerTest, BuildsEvenlyWhatItsCashAffords) {
  // Group B: three streets at 100 a building, one building each; a hotel is
  // 4 buildings; cash 1000: min(3 x 5, 10) / 3 = 3 on each street, 6 added.
  Build("CH", [](Json& rules) { rules["housesPerHotel"] = 4; });
  // The cash buys 1000 / 100 = 10 buildings, fewer than the 15 the group could hold. Shared over
  // three streets and rounded down, that makes 3 as the height to reach on each, not the number to
  // add.
  IAPlayer& ia = IA(0);
  for (const char* id : {"streetB1", "streetB2", "streetB3"}) Give(ia, id);
  for (const char* id : {"streetB1", "streetB2", "streetB3"}) Street(id).SetAmountBuilt(1);
  SetCash(ia, 1000);
  Constructions built;
  // Starts at a value no building can cost, so a missing request cannot pass as a free one.
  std::int32_t cost = -1;
  auto connection = Game::onIaBuilt.Connect([&](IAPlayer&, const Constructions& request, std::int32_t amount) {
    built = request;
    cost = amount;
  });
  // Building is done inside the call, so no frame is needed before the streets are read.
  ia.Administrate(*game);
  for (const char* id : {"streetB1", "streetB2", "streetB3"}) {
    EXPECT_EQ(Street(id).GetAmountBuilt(), 3) << id;
    // The request carries the difference: height 3 minus the 1 already there is 2, and six
    // buildings at 100 make the 600 below.
    EXPECT_EQ(built[game->FindTile(id)], 2) << id;
  }
  EXPECT_EQ(cost, 600);
  EXPECT_EQ(ia.GetCash(), 400);
}

TEST_F(ComputerPlayerTest, EachBuildRequestNamesTheChosenGroupOnly) {
  // Groups in the order of its properties: A, then B. Each request names the
  // chosen group's streets with what was added, whatever was built before.
  Build("CH", [](Json& rules) { rules["housesPerHotel"] = 4; });
  IAPlayer& ia = IA(0);
  for (const char* id : {"streetA1", "streetA2", "streetB1", "streetB2", "streetB3"}) Give(ia, id);
  Constructions built;
  auto connection = Game::onIaBuilt.Connect([&built](IAPlayer&, const Constructions& request, std::int32_t) { built = request; });
  struct Step {
    int group;
    std::int32_t cash;
    std::vector<std::string> streets;
    std::int32_t added;  // on each street
  };
  // The steps share one match, so heights carry over. Group B with 300 reaches 300 / 100 / 3 = 1;
  // group A with 200 reaches 200 / 50 / 2 = 2. Then B with 600 reaches 2 and A with 300 reaches 3,
  // each adding only 1 to what stands.
  const std::vector<Step> steps{
      {1, 300, {"streetB1", "streetB2", "streetB3"}, 1},
      {0, 200, {"streetA1", "streetA2"}, 2},
      {1, 600, {"streetB1", "streetB2", "streetB3"}, 1},
      {0, 300, {"streetA1", "streetA2"}, 1},
  };
  for (const Step& step : steps) {
    SetCash(ia, step.cash);
    // One draw per call picks among the complete groups, with 0 for A and 1 for B.
    random->Push({step.group});
    ia.Administrate(*game);
    // Compared as a whole, so a street left over from the previous step's request would fail the
    // test.
    Constructions expected;
    for (const std::string& id : step.streets) expected[game->FindTile(id)] = step.added;
    EXPECT_EQ(built, expected) << "group " << step.group << " with " << step.cash;
  }
  EXPECT_EQ(Street("streetA1").GetAmountBuilt(), 3);
  EXPECT_EQ(Street("streetB3").GetAmountBuilt(), 2);
}

TEST_F(ComputerPlayerTest, StreetsOfDifferentMaximaAreEvenedBeforeBuilding) {
  // Maxima 1, 0 and 3 on group B, cash 1100: 3 asked on each street, cut to
  // 1, 0, 3 and evened down to 1, 0, 1 before the building.
  Json board = LoadFixture("TinyBoard.json");
  const std::map<std::string, int> maxima{{"streetB1", 1}, {"streetB2", 0}, {"streetB3", 3}};
  // The maxima have to be in the board data before Build reads it; tiles outside the map keep
  // their own.
  for (Json& tile : board["tiles"])
    if (maxima.contains(tile["id"])) tile["maxBuiltHouses"] = maxima.at(tile["id"]);
  Build("CH", [](Json& rules) { rules["housesPerHotel"] = 4; }, board);
  IAPlayer& ia = IA(0);
  for (const char* id : {"streetB1", "streetB2", "streetB3"}) Give(ia, id);
  SetCash(ia, 1100);
  ia.Administrate(*game);
  EXPECT_EQ(Street("streetB1").GetAmountBuilt(), 1);
  EXPECT_EQ(Street("streetB2").GetAmountBuilt(), 0);
  EXPECT_EQ(Street("streetB3").GetAmountBuilt(), 1);
  // Two buildings at 100 were paid for. The two cut from streetB3 by the evening cost nothing.
  EXPECT_EQ(ia.GetCash(), 900);
}

TEST_F(ComputerPlayerTest, RedeemsWhatItCanBeforeBuilding) {
  Build("CH");
  IAPlayer& ia = IA(0);
  Give(ia, "streetA1");
  Give(ia, "streetA2");
  Give(ia, "companyCount");
  ASSERT_TRUE(game->Mortgage(ia, Property("companyCount")));
  // Set after the mortgage, which pays out cash of its own. 80 is enough for the company but
  // leaves next to nothing for building, and the build request still follows.
  SetCash(ia, 80);  // the company's mortgage value is 75
  WatchRequests();
  ia.Administrate(*game);
  EXPECT_FALSE(Property("companyCount").IsMortgaged());
  EXPECT_EQ(requests.names, (std::vector<std::string>{"onPlayerUnmortaged", "onIaBuilt"}));
}

// No group is complete here, so every property counts as scattered. In holding order 50 leaves the
// debt open and 50 + 75 = 125 closes it, so streetB1 stays free; with streetB1 first, its 100 is
// exactly enough and selling stops there.
TEST_F(ComputerPlayerTest, SellsScatteredPropertiesFirstUntilTheDebtIsCovered) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> shuffle;
    std::vector<std::string> mortgaged;
  };
  // Debt 100; one property of each group: streetA1 50, companyCount 75, streetB1 100.
  const Case cases[] = {
      {"in holding order 50 + 75 covers it", {}, {"streetA1", "companyCount"}},
      {"streetB1 first covers it alone", {2, 1, 2}, {"streetB1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build("CH");
    IAPlayer& ia = IA(0);
    for (const char* id : {"streetA1", "companyCount", "streetB1"}) Give(ia, id);
    SetCash(ia, -100);
    for (std::int32_t draw : c.shuffle) random->Push(draw);
    ia.SellSomething(*game);
    std::vector<std::string> mortgaged;
    for (const ObtainableTile* tile : ia.GetOwnedTiles())
      if (tile->IsMortgaged()) mortgaged.push_back(tile->GetId());
    // Both lists are sorted because the test is about which tiles were mortgaged, not in what
    // order they are held.
    std::sort(mortgaged.begin(), mortgaged.end());
    std::vector<std::string> expected = c.mortgaged;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(mortgaged, expected);
    Game::UnSuscribeEventFromGame();
  }
}

TEST_F(ComputerPlayerTest, SellsFromCompleteGroupsOnlyWhenTheRestFallsShort) {
  Build("CH");
  IAPlayer& ia = IA(0);
  Give(ia, "companyCount");  // 75
  Give(ia, "streetA1");
  Give(ia, "streetA2");  // group A whole: 50 and 60
  // The company brings the debt down to 25, which the scattered holdings can no longer cover.
  // Either street of group A, at 50 or 60, closes it alone, so exactly one is taken, whichever the
  // shuffle puts first.
  SetCash(ia, -100);
  ia.SellSomething(*game);
  EXPECT_TRUE(Property("companyCount").IsMortgaged());
  EXPECT_NE(Property("streetA1").IsMortgaged(), Property("streetA2").IsMortgaged()) << "one street covers the rest";
  EXPECT_GE(ia.GetCash(), 0);
}

TEST_F(ComputerPlayerTest, InDebtWithEverythingMortgagedGoesBankrupt) {
  Build("CHH");
  IAPlayer& ia = IA(0);
  Give(ia, "streetA1");
  ASSERT_TRUE(game->Mortgage(ia, Property("streetA1")));
  // Set after the mortgage, whose payout would otherwise lift the player out of debt.
  SetCash(ia, -10);
  WatchRequests();
  ia.OnStartTurnBeforeMove(*game);
  // The second frame gives a wrongly continued chain the chance to show itself after the
  // bankruptcy.
  RunFrames(2);
  EXPECT_TRUE(ia.HasLost());
  EXPECT_EQ(requests.names, std::vector<std::string>{"onPlayerBankrupt"}) << "a lost player decides nothing more";
}

TEST_F(ComputerPlayerTest, NegativeCashHandlerMortgagesOnePropertyPerCall) {
  struct Case {
    const char* name;
    std::vector<std::string> holdings;
    std::string mortgaged;  // empty: bankrupt
  };
  // The order of choice is company, unbuilt street, built street. Bankruptcy comes only when
  // nothing is left to mortgage, even if the cash is still negative after the call.
  const Case cases[] = {
      {"a company before a built street", {"streetA1", "companyCount"}, "companyCount"},
      {"an unbuilt street before a built one", {"streetA1", "streetB1"}, "streetB1"},
      {"a built street when nothing else is left", {"streetA1"}, "streetA1"},
      {"nothing left: bankrupt", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build("CHH");
    IAPlayer& ia = IA(0);
    for (const std::string& id : c.holdings) Give(ia, id);
    // streetA1 gets buildings in every row, also where the player does not hold it; it matters
    // only in the rows that list it.
    Street("streetA1").SetAmountBuilt(2);
    // No holding here can cover 500, so a handler that went on until the debt was paid would
    // mortgage both properties in the first two rows.
    SetCash(ia, -500);
    ia.OnPlayerHasNegativeCash(ia);
    EXPECT_EQ(ia.HasLost(), false) << "decided inside the call";
    RunFrame();
    std::vector<std::string> mortgaged;
    for (const ObtainableTile* tile : ia.GetOwnedTiles())
      if (tile->IsMortgaged()) mortgaged.push_back(tile->GetId());
    EXPECT_EQ(mortgaged, c.mortgaged.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mortgaged});
    EXPECT_EQ(ia.HasLost(), c.mortgaged.empty());
    Game::UnSuscribeEventFromGame();
  }
}

TEST_F(ComputerPlayerTest, CanNegotiateAndAdministrateByOwnership) {
  Build("CHH");
  IAPlayer& ia = IA(0);
  EXPECT_FALSE(ia.CanNegotiate());
  EXPECT_FALSE(ia.CanAdministrate());
  // One street of a group whose other street belongs to someone still playing is enough to
  // negotiate, but not to administrate.
  Give(ia, "streetA1");
  Give(P(1), "streetA2");
  EXPECT_TRUE(ia.CanNegotiate());
  P(1).SetLost(true);
  EXPECT_FALSE(ia.CanNegotiate()) << "an owner who has lost is nobody to trade with";
  Give(ia, "companyCount");
  Give(ia, "companyDice");
  EXPECT_FALSE(ia.CanAdministrate()) << "the company group is no colour group";
  P(1).RemoveTile(Property("streetA2"));
  Give(ia, "streetA2");
  EXPECT_TRUE(ia.CanAdministrate());
}

// ---- Subscription

// The seats of a match subscribed together: each event reaches the seat it
// concerns, once.
TEST_F(ComputerPlayerTest, SeatsSubscribedTogetherHearWhatConcernsThemOnce) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::vector<std::string> requests;
  };
  // The actions are stored as functions and look up players and tiles when called, because the
  // table is filled before the first match is built.
  const Case cases[] = {
      {"the seat on turn decides before its move", [this] { Game::onStartTurnBeforeMove.Raise(*game); },
       {"onIaThrowDices"}},
      {"and after it",
       [this] {
         game->SetActualPlayerMoved(true);
         Game::onStartTurnAfterMove.Raise(*game);
       },
       {"onIaEndTurn"}},
      {"the seat on turn answers its landing",
       [this] {
         ObtainableTile& tile = Property("streetA1");
         game->LandedOnEmptyObtainableTile({std::make_shared<BuyTileAction>(tile)}, tile);
       },
       {"onIaBuyTile"}},
      {"an auction's bidder bids",
       [this] {
         // The turn of seat 1 is raised in the same frame as the announcement, so this seat sets
         // its limit while bidding. The other two bidders must stay silent.
         game->SetStartedAuction(std::make_shared<Auction>(*game, std::vector<Player*>{&P(0), &P(1), &P(2)},
                                                           Property("streetB1"), P(0)));
         Game::onAuctionPlayerTurnStarted.Raise(P(1));
       },
       {"onIaAuctionBid"}},
      {"an offer's receiver answers",
       [this] {
         Give(P(2), "streetA1");
         EXPECT_TRUE(game->Trade(
             std::make_shared<Trade>(*game, Offer(P(1), {}, {}, 500), Offer(P(2), {&Property("streetA1")}, {}, 0))));
       },
       {"onPlayerMakesOffer", "onPlayerAcceptsOffer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three seats are computers, so an event taken up by a seat it does not concern would add
    // a request to the list.
    Build("CCC");
    WatchRequests();
    c.raise();
    RunFrames(2);
    EXPECT_EQ(requests.names, c.requests);
    Game::UnSuscribeEventFromGame();
  }
}

// An auction's start reaches every seat in subscription order; a seat
// subscribed again leaves its group for the end of the line.
TEST_F(ComputerPlayerTest, AuctionStartReachesEverySeatInOrderOnce) {
  for (const bool resubscribed : {false, true}) {
    SCOPED_TRACE(resubscribed);
    Build("CCC");
    if (resubscribed) IA(0).SuscribeEvents();
    // The draws go out in subscription order. Normally C0, C1 and C2 get 0, 10 and 19, so 200, 220
    // and 238. When C0 has subscribed again it is served last: C1 gets 200, C2 220 and C0 238.
    random->Push({0, 10, 19});
    game->SetStartedAuction(
        std::make_shared<Auction>(*game, std::vector<Player*>{&P(0), &P(1), &P(2)}, Property("streetB1"), P(0)));
    RunFrame();
    const std::vector<std::int32_t> limits{IA(0).GetActualAuctionMaxBid(), IA(1).GetActualAuctionMaxBid(),
                                           IA(2).GetActualAuctionMaxBid()};
    EXPECT_EQ(limits, resubscribed ? (std::vector<std::int32_t>{238, 200, 220}) : (std::vector<std::int32_t>{200, 220, 238}));
    Game::UnSuscribeEventFromGame();
  }
}

// A seat that is gone is left out of its group; the others still hear.
TEST_F(ComputerPlayerTest, AGoneSeatLeavesItsGroup) {
  // The match has no computer seat of its own, so the queued draws can go only to the three
  // players made below.
  Build("H");
  std::vector<std::unique_ptr<Player>> seats;
  for (const char* name : {"X", "Y", "Z"}) seats.push_back(std::make_unique<IAPlayer>(name, 1500, 0));
  ComputerSeats::Subscribe(seats);
  // Y is destroyed while still listed in its group, and the group has to leave it out when the
  // event arrives.
  seats[1].reset();
  // Two draws for two remaining seats: X takes 5 and gets 200 * 105 / 100 = 210, Z takes 10 and
  // gets 220. If the gone seat still took a draw, Z would not end up with 220.
  random->Push({5, 10});
  const auto auction = std::make_shared<Auction>(*game, std::vector<Player*>{&P(0)}, Property("streetB1"), P(0));
  // Raised directly, as these players do not sit in the match. They set a limit although they are
  // not among the bidders.
  Game::onAuctionStarted.Raise(auction, P(0));
  RunFrame();
  EXPECT_EQ(seats[0]->AsIA()->GetActualAuctionMaxBid(), 210);
  EXPECT_EQ(seats[2]->AsIA()->GetActualAuctionMaxBid(), 220);
}

}  // namespace
