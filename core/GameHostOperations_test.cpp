/*
 * Tests the host's operations on a small match: refusals, amounts at their limits, bonuses,
 * mortgages, trades and the ways a bankruptcy can end. MatchTest supplies the board, the players
 * P(n), who start with 1500, and a log of raised events. Tests connect to the class-wide events to
 * check order and arguments, and since Trade only announces, a listener plays the part of the
 * answering player.
 */
#include <gtest/gtest.h>

#include "core/Auction.h"
#include "core/Offer.h"
#include "core/Trade.h"
#include "core/testing/MatchTest.h"

namespace {

using Json = DocumentReader::Json;

// Adds a comparable snapshot of the match and shortcuts for building a trade and finishing an
// auction.
class HostOperationsTest : public MatchTest {
 protected:
  // Everything a refused operation must leave alone.
  struct Snapshot {
    std::vector<std::int32_t> cash;
    std::vector<bool> bonuses;
    std::int32_t bank, taxes;
    GameState state;
    bool moved;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  // Collects each player's cash and three bonus flags in seating order, so that two snapshots
  // compare equal only if nobody's values changed.
  Snapshot Take() {
    Snapshot s{{}, {}, game->GetBankPayed(), game->GetTaxPayed(), game->GetGameState(), game->ActualPlayerHasMoved()};
    for (const auto& p : game->GetPlayers()) {
      s.cash.push_back(p->GetCash());
      s.bonuses.insert(s.bonuses.end(), {p->CanUseFreeBuilding(), p->CanUseOneTimeHalfPay(), p->CanUseTrickDices()});
    }
    return s;
  }
  // A trade without tiles in which the first player gives the cash; a negative amount builds an
  // offer that Trade refuses.
  std::shared_ptr<::Trade> MakeTrade(Player& from, Player& to, std::int32_t cash = 0) {
    return std::make_shared<::Trade>(*game, Offer(from, {}, {}, cash), Offer(to, {}, {}, 0));
  }
  // Ends the running auction: its first bidder bids 1, the others withdraw
  // (cash 0 lets them) or pass.
  void SettleAuction() {
    std::shared_ptr<Auction> auction = game->GetActualAuction();
    ASSERT_NE(auction, nullptr);
    auction->StartAuction();
    auction->PlaceBid(auction->GetActualPlayer(), 1);
    while (game->GetActualAuction() == auction) auction->PassBid(auction->GetActualPlayer());
  }
};

TEST_F(HostOperationsTest, RefusedOperationsChangeNothingAndRaiseNothing) {
  Build(3);
  Give(P(1), "streetA1");
  Give(P(1), "companyCount");
  // Gives the cases below one mortgaged and one unmortgaged tile of the same owner.
  ASSERT_TRUE(game->Mortgage(P(1), Property("companyCount")));
  // P(0) has all bonuses spent while P(1) keeps his, so the refused throw below gets past the
  // bonus check and shows that the bonus is given back.
  P(0).SetCanUseTrickDices(false);
  P(0).SetCanUseOneTimeHalfPay(false);
  P(0).SetCanUseFreeBuilding(false);
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"bail of a free player", [&] { game->PayToExitJail(P(0)); }},
      {"spent trick dice", [&] { EXPECT_FALSE(game->UseTrickDices(P(0), std::vector<std::int32_t>{3, 4})); }},
      {"trick dice on a refused throw", [&] { EXPECT_FALSE(game->UseTrickDices(P(1), std::vector<std::int32_t>{6, 7})); }},
      {"spent half payment", [&] { game->UseOneTimeHalfPay(P(0), 100, &P(1)); }},
      {"spent free building", [&] { game->UseOneTimeFreeBuilding(P(0), Street("streetA1")); }},
      {"mortgage by a non-owner", [&] { EXPECT_FALSE(game->Mortgage(P(0), Property("streetA1"))); }},
      {"mortgage of a mortgaged tile", [&] { EXPECT_FALSE(game->Mortgage(P(1), Property("companyCount"))); }},
      {"redeem by a non-owner", [&] { EXPECT_FALSE(game->UnMortgage(P(0), Property("companyCount"))); }},
      {"redeem of an unmortgaged tile", [&] { EXPECT_FALSE(game->UnMortgage(P(1), Property("streetA1"))); }},
      {"trade with oneself", [&] { EXPECT_FALSE(game->Trade(MakeTrade(P(1), P(1)))); }},
      {"trade giving negative cash", [&] { EXPECT_FALSE(game->Trade(MakeTrade(P(0), P(1), -10))); }},
  };
  // Sets the flag directly, without SetBankrupt, so P(2) is lost but not in the list of lost
  // players. The list staying empty at the end proves that SetBankrupt returned early.
  P(2).SetLost(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Snapshot before = Take();
    // Starts each case with an empty log, so that a stray event is blamed on the right case.
    log.Reset();
    log.WatchAll();
    c.call();
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(log.names.empty());
  }
  // A second bankruptcy of a lost player.
  log.Reset();
  log.WatchAll();
  game->SetBankrupt(P(2));
  EXPECT_TRUE(log.names.empty());
  EXPECT_TRUE(game->GetLostPlayers().empty());
}

TEST_F(HostOperationsTest, BailIsPaidEvenIntoDebt) {
  Build();
  Player& p = P(0);
  // Brings the balance to exactly 30, whatever it was.
  p.AddCash(30 - p.GetCash());
  p.SetJailed(2);
  std::vector<std::string> order;
  auto debt = Game::onPlayerHasNegativeCash.Connect([&](Player&) { order.push_back("debt"); });
  auto money = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { order.push_back(std::to_string(amount)); });
  game->PayToExitJail(p);
  EXPECT_EQ(p.GetCash(), -20);
  EXPECT_FALSE(p.IsJailed());
  EXPECT_FALSE(game->ActualPlayerHasMoved());
  // The debt notice comes first because AddCash raises it itself, before PayToExitJail reports the
  // payment.
  EXPECT_EQ(order, (std::vector<std::string>{"debt", "-50"}));
}

TEST_F(HostOperationsTest, ExtremeAmountsSaturateInsteadOfOverflowing) {
  Build(2, [](Json& rules) {
    // The negated bail would be 2147483648, one above the largest 32-bit value, so it is held at
    // 2147483647, and adding it to 1500 is held there too.
    rules["bail"] = -2147483648LL;
    rules["oneTimeHalfPayPercentage"] = 100;
  });
  P(0).SetJailed(1);
  game->PayToExitJail(P(0));
  EXPECT_EQ(P(0).GetCash(), 2147483647);
  // At 100 percent the divisor is 1, so the refund is the whole negative amount: P(1) loses it,
  // and P(0), already at the limit, stays there.
  game->UseOneTimeHalfPay(P(1), -2147483648, &P(0));
  EXPECT_EQ(P(0).GetCash(), 2147483647);
  EXPECT_EQ(P(1).GetCash(), 1500 - 2147483648LL);
  game->AddBankPayed(2147483647);
  game->AddBankPayed(10);
  EXPECT_EQ(game->GetBankPayed(), 2147483647);
}

TEST_F(HostOperationsTest, HalfPaymentRefundsByHundredOverThePercentage) {
  struct Case {
    std::int32_t percentage;
    std::int32_t refund;
  };
  // The divisor is 100 / percentage cut to a whole number: 30 gives 3 and 125 / 3 = 41, while 75
  // gives 1 and refunds all 125. For 150 it is 0, and 0 or a negative percentage never reaches the
  // division.
  const Case cases[] = {{50, 62}, {40, 62}, {30, 41}, {75, 125}, {100, 125}, {150, 0}, {0, 0}, {-20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percentage);
    // A new match for each case, since the bonus works once per player.
    Build(2, [&](Json& rules) { rules["oneTimeHalfPayPercentage"] = c.percentage; });
    game->UseOneTimeHalfPay(P(0), 125, &P(1));
    EXPECT_EQ(P(0).GetCash(), 1500 + c.refund);
    EXPECT_EQ(P(1).GetCash(), 1500 - c.refund);
    // Spent even in the cases that refund nothing.
    EXPECT_FALSE(P(0).CanUseOneTimeHalfPay());
    game->UseOneTimeHalfPay(P(0), 125, nullptr);
    EXPECT_EQ(P(0).GetCash(), 1500 + c.refund);
  }
}

TEST_F(HostOperationsTest, HalfPaymentInDebtAnnouncesTheDebtAgain) {
  Build();
  // Goes to -100 before the listener is connected, so this first notice is not counted.
  P(0).AddCash(-1600);
  int notices = 0;
  auto debt = Game::onPlayerHasNegativeCash.Connect([&](Player&) { ++notices; });
  game->UseOneTimeHalfPay(P(0), 20, nullptr);
  // Half of 20 is refunded, which lifts -100 to -90, still in debt.
  EXPECT_EQ(P(0).GetCash(), -90);
  EXPECT_EQ(notices, 2);  // the refund's own change, then the explicit notice
}

TEST_F(HostOperationsTest, FreeBuildingRefundsOneBuildingFromTheBankPotDownToZero) {
  Build();
  game->AddBankPayed(70);
  game->UseOneTimeFreeBuilding(P(0), Street("streetB1"));  // building price 100
  // The player receives the full 100 although the pot held 70, and the pot stops at 0 rather than
  // -30.
  EXPECT_EQ(P(0).GetCash(), 1600);
  EXPECT_EQ(game->GetBankPayed(), 0);
  EXPECT_FALSE(P(0).CanUseFreeBuilding());
  game->AddBankPayed(500);
  // P(1) takes this one because P(0) has used his bonus; the pot now covers the price, 500 - 50 =
  // 450.
  game->UseOneTimeFreeBuilding(P(1), Street("streetA1"));  // 50
  EXPECT_EQ(game->GetBankPayed(), 450);
}

TEST_F(HostOperationsTest, MortgageSellsTheGroupsBuildingsAndRedeemCostsTheValue) {
  Build();
  Give(P(0), "streetB1");
  Give(P(0), "streetB2");
  Give(P(0), "streetB3");
  Street("streetB1").SetAmountBuilt(2);
  Street("streetB2").SetAmountBuilt(2);
  Street("streetB3").SetAmountBuilt(1);
  std::int32_t announced = 0;
  auto mortgaged = Game::onPlayerMortgaged.Connect([&](Player&, ObtainableTile&, std::int32_t amount) { announced = amount; });
  ASSERT_TRUE(game->Mortgage(P(0), Property("streetB1")));
  // The tile's own value of 100 plus the five buildings of the group at 50 each, half their price
  // of 100: 100 + 250 = 350.
  EXPECT_EQ(announced, 100 + 100 + 100 + 50);
  EXPECT_EQ(P(0).GetCash(), 1500 + 350);
  EXPECT_TRUE(Property("streetB1").IsMortgaged());
  EXPECT_EQ(Street("streetB2").GetAmountBuilt() + Street("streetB3").GetAmountBuilt(), 0);

  auto redeemed = Game::onPlayerUnmortaged.Connect([&](Player&, ObtainableTile&, std::int32_t amount) { announced = amount; });
  ASSERT_TRUE(game->UnMortgage(P(0), Property("streetB1")));
  // The event carries the change in the player's cash, so redeeming reports a negative amount.
  EXPECT_EQ(announced, -100);
  EXPECT_EQ(P(0).GetCash(), 1750);
  EXPECT_FALSE(Property("streetB1").IsMortgaged());
}

TEST_F(HostOperationsTest, TradeAnnouncesTheOffer) {
  Build();
  auto trade = MakeTrade(P(0), P(1), 100);
  std::shared_ptr<::Trade> announced;
  auto offer = Game::onPlayerMakesOffer.Connect([&](const std::shared_ptr<::Trade>& t) { announced = t; });
  EXPECT_TRUE(game->Trade(trade));
  EXPECT_EQ(announced, trade);
  // No listener accepts the offer, so no cash moves.
  EXPECT_EQ(P(0).GetCash(), 1500);
}

TEST_F(HostOperationsTest, AnAcceptedTradeMovesCashAndTilesBothWays) {
  Build();
  Give(P(0), "streetB1");
  Give(P(1), "streetB2");
  Give(P(1), "streetB3");
  Give(P(1), "companyDice");
  Street("streetB2").SetAmountBuilt(2);
  auto trade = std::make_shared<::Trade>(*game, Offer(P(0), {&Property("streetB1")}, {}, 100),
                                         Offer(P(1), {&Property("companyDice")}, {}, 0));
  // Accepts from inside the announcement, so the exchange is complete by the time Trade returns.
  auto answer = Game::onPlayerMakesOffer.Connect([](const std::shared_ptr<::Trade>& offered) { offered->AcceptOffer(); });
  log.Watch(Game::onPlayerAcceptsOffer, "onPlayerAcceptsOffer");
  ASSERT_TRUE(game->Trade(trade));
  EXPECT_EQ(log.names, std::vector<std::string>{"onPlayerAcceptsOffer"});
  EXPECT_EQ(P(0).GetCash(), 1400);
  EXPECT_EQ(P(1).GetCash(), 1600);
  EXPECT_EQ(Property("companyDice").GetOwner(), &P(0));
  EXPECT_EQ(Property("streetB1").GetOwner(), &P(1));
  EXPECT_EQ(Street("streetB2").GetAmountBuilt(), 0);  // the street's group loses its buildings
}

TEST_F(HostOperationsTest, TrickDicesAreSpentOnAnAcceptedThrow) {
  Build();
  ASSERT_TRUE(P(0).CanUseTrickDices());
  EXPECT_TRUE(game->UseTrickDices(P(0), std::vector<std::int32_t>{3, 4}));
  EXPECT_FALSE(P(0).CanUseTrickDices());
  // The throw of 7 has been played out in full, including the move.
  EXPECT_EQ(P(0).GetPosition()->GetId(), "streetB1");
}

TEST_F(HostOperationsTest, BankruptToAPlayerHandsEveryTileOverInOneEvent) {
  Build(3);
  Give(P(0), "streetB1");
  Give(P(0), "companyDice");
  Give(P(2), "streetB2");
  Street("streetB2").SetAmountBuilt(2);
  // Both settings are needed: the collector counts as a creditor only while the flag says that he
  // is a player.
  P(0).SetDebtCollector(&P(2));
  P(0).SetDebtCollectorIsPlayer();
  std::vector<ObtainableTile*> handed;
  Player* receiver = nullptr;
  auto gets = Game::onPlayerGetsTilesFromBankrupt.Connect([&](const std::vector<ObtainableTile*>& tiles, Player& to) {
    handed = tiles;
    receiver = &to;
  });
  log.Watch(Game::onPlayerBankrupt, "onPlayerBankrupt");
  log.Watch(Game::onAuctionStarted, "onAuctionStarted");
  game->SetBankrupt(P(0));
  // The log also watches for an auction, so this shows that none was started.
  EXPECT_EQ(log.names, std::vector<std::string>{"onPlayerBankrupt"});
  EXPECT_EQ(handed, (std::vector<ObtainableTile*>{&Property("streetB1"), &Property("companyDice")}));
  EXPECT_EQ(receiver, &P(2));
  EXPECT_EQ(Property("streetB1").GetOwner(), &P(2));
  EXPECT_EQ(P(2).GetOwnedTiles().size(), 3u);
  EXPECT_TRUE(P(0).GetOwnedTiles().empty());
  EXPECT_EQ(Street("streetB2").GetAmountBuilt(), 0);  // a change of owner clears the group
  // P(0) was on turn, so his move is gone.
  EXPECT_TRUE(game->ActualPlayerHasMoved());
  EXPECT_EQ(game->GetLostPlayers(), std::vector<Player*>{&P(0)});
}

TEST_F(HostOperationsTest, BankruptToTheBankAuctionsTheTilesOneAfterAnother) {
  Build(3);
  Give(P(1), "streetA1");
  Give(P(1), "streetA2");
  P(1).SetDebtCollector(&P(2));  // a rent once paid, then a tax
  P(1).SetDebtCollectorIsPlayer();
  // Leaves P(2) stored as collector but clears the flag, which must be enough to send the tiles to
  // auction.
  P(1).UnsetDebtCollectorIsPlayer();
  std::vector<std::string> order;
  auto started = Game::onAuctionStarted.Connect([&](const std::shared_ptr<Auction>& auction, Player& first) {
    order.push_back("start " + auction->GetTile().GetId() + " " + first.GetName());
  });
  auto ended = Game::onAuctionEnded.Connect([&](Player* winner, ObtainableTile& tile, std::int32_t bid) {
    order.push_back("end " + tile.GetId() + " " + winner->GetName() + " " + std::to_string(bid));
  });
  game->SetBankrupt(P(1));
  EXPECT_FALSE(game->ActualPlayerHasMoved());  // a bystander's bankruptcy keeps the throw
  EXPECT_EQ(Property("streetA1").GetOwner(), nullptr);  // the bank holds it while it is auctioned
  EXPECT_EQ(Property("streetA2").GetOwner(), &P(1));    // still waiting in the queue
  // Settling the first auction starts the second from within OnAuctionEnded, so the next call
  // finds it already running.
  SettleAuction();
  SettleAuction();
  EXPECT_EQ(order, (std::vector<std::string>{"start streetA1 P0", "end streetA1 P0 1", "start streetA2 P0",
                                             "end streetA2 P0 1"}));
  EXPECT_EQ(game->GetActualAuction(), nullptr);
  // Two winning bids of 1.
  EXPECT_EQ(game->GetBankPayed(), 2);
  EXPECT_EQ(Property("streetA2").GetOwner(), &P(0));
  EXPECT_TRUE(P(1).GetOwnedTiles().empty());
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnAfterMove);
}

TEST_F(HostOperationsTest, ASecondBankBankruptcyJoinsTheQueueOfTheRunningAuction) {
  Build(4);
  Give(P(1), "streetA1");
  Give(P(1), "streetA2");
  Give(P(2), "companyCount");
  // Starts the auction of streetA1 and leaves streetA2 waiting; the second bankruptcy must neither
  // replace that auction nor jump ahead of streetA2. Four players are needed, so that two remain
  // and the match goes on.
  game->SetBankrupt(P(1));
  game->SetBankrupt(P(2));
  std::vector<std::string> sold;
  auto ended = Game::onAuctionEnded.Connect([&](Player*, ObtainableTile& tile, std::int32_t) { sold.push_back(tile.GetId()); });
  for (int i = 0; i < 3; ++i) SettleAuction();
  EXPECT_EQ(sold, (std::vector<std::string>{"streetA1", "streetA2", "companyCount"}));
  EXPECT_EQ(game->GetActualAuction(), nullptr);
}

TEST_F(HostOperationsTest, ACreditorWhoHasLostCountsAsTheBank) {
  Build(4);
  Give(P(0), "streetA1");
  P(0).SetDebtCollector(&P(2));
  P(0).SetDebtCollectorIsPlayer();
  // P(2) owns no tiles, so his own bankruptcy starts no auction that would hide the one expected
  // below.
  game->SetBankrupt(P(2));
  log.Watch(Game::onPlayerGetsTilesFromBankrupt, "onPlayerGetsTilesFromBankrupt");
  log.Watch(Game::onAuctionStarted, "onAuctionStarted");
  game->SetBankrupt(P(0));
  EXPECT_EQ(log.names, std::vector<std::string>{"onAuctionStarted"});
  ASSERT_NE(game->GetActualAuction(), nullptr);
  EXPECT_EQ(&game->GetActualAuction()->GetTile(), &Property("streetA1"));
  // Both lost players are left out of the bidding.
  EXPECT_EQ(game->GetActualAuction()->GetPlayers(), (std::vector<Player*>{&P(1), &P(3)}));
}

TEST_F(HostOperationsTest, TheBankruptcyThatLeavesOnePlayerEndsTheMatch) {
  Build(2);
  Give(P(0), "streetA1");
  P(0).SetDebtCollector(&P(1));
  P(0).SetDebtCollectorIsPlayer();
  log.WatchAll();
  game->SetBankrupt(P(0));
  EXPECT_EQ(log.names, (std::vector<std::string>{"onPlayerBankrupt", "onEndGame"}));
  // The end of the match comes before any handing over, so the tile stays put even though a
  // creditor is set.
  EXPECT_EQ(Property("streetA1").GetOwner(), &P(0));
  log.names.clear();
  game->EndTurn();  // the host stops; a stray call changes nothing
  EXPECT_TRUE(log.names.empty());
  EXPECT_EQ(game->GetActualPlayerIndex(), 0);
}

}  // namespace
