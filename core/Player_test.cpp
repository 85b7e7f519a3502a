/*
 * Exercises a player alone and seated in a match: cash, colour, holdings, jail, the saved element
 * and the creditor. Tests that need tiles, cards or other seats build a match through the fixture,
 * while the rest construct a Player directly. The last test runs a table of scenarios, each in a
 * newly built match, and compares the mortgage count kept step by step with a recount of the tiles
 * held.
 */
#include "core/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "core/Auction.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Offer.h"
#include "core/PersistenceHelper.h"
#include "core/Trade.h"
#include "core/testing/MatchTest.h"

namespace {

using Json = DocumentReader::Json;

class PlayerTest : public MatchTest {};

TEST_F(PlayerTest, EveryChangeThatLeavesCashBelowZeroIsAnnounced) {
  Build();
  Player& p = P(0);
  // Brings cash to exactly 100 whatever the match dealt out, so the steps below have known
  // results.
  p.AddCash(100 - p.GetCash());
  std::vector<std::int32_t> notices;
  // The handler reads the cash from the player, which shows that the notice comes after the new
  // amount is stored.
  auto debt = Game::onPlayerHasNegativeCash.Connect([&](Player& who) { notices.push_back(who.GetCash()); });
  struct Step {
    std::int32_t change;
    std::int32_t cash;
  };
  // From 100: -150 gives -50, +30 gives -20 and 0 leaves -20, each announced. Then +20 gives 0,
  // which is not below zero, and +5 gives 5, so three notices are expected.
  for (Step step : {Step{-150, -50}, Step{30, -20}, Step{0, -20}, Step{20, 0}, Step{5, 5}}) {
    p.AddCash(step.change);
    EXPECT_EQ(p.GetCash(), step.cash);
  }
  EXPECT_EQ(notices, (std::vector<std::int32_t>{-50, -20, -20}));
}

TEST(PlayerCash, SaturatesAtTheIntegerRangeWithoutAMatch) {
  Game::UnSuscribeEventFromGame();
  Player rich("R", std::numeric_limits<std::int32_t>::max() - 5, 0);
  // The true sum lies 95 above the maximum; AddCash adds in 64 bits and then clamps, so it neither
  // wraps nor overflows.
  rich.AddCash(100);
  EXPECT_EQ(rich.GetCash(), std::numeric_limits<std::int32_t>::max());
  Player poor("P", std::numeric_limits<std::int32_t>::min() + 5, 0);
  poor.AddCash(-100);  // announced class-wide: a player never placed has no match
  EXPECT_EQ(poor.GetCash(), std::numeric_limits<std::int32_t>::min());
}

TEST(PlayerColor, FollowsTheColourTypeWithRedForAnyOther) {
  struct Case {
    std::int32_t colorType;
    RgbaColor color;
  };
  const Case cases[] = {{0, PersistenceHelper::redColor},    {1, PersistenceHelper::yellowColor},
                        {2, PersistenceHelper::greenColor},  {3, PersistenceHelper::grayColor},
                        {7, PersistenceHelper::redColor},    {-1, PersistenceHelper::redColor}};
  for (const Case& c : cases) EXPECT_EQ(Player("x", 0, c.colorType).GetPlayerColor(), c.color) << c.colorType;
}

TEST_F(PlayerTest, HoldingsAndGroupCounts) {
  Build();
  Player& p = P(0);
  Give(p, "streetB1");
  Give(p, "streetB2");
  Give(p, "companyCount");
  Give(p, "companyDice");
  // The third street of the group goes to another player, so the two streets held count as
  // uncompleted. The two companies are held entirely and count as completed, one for each tile.
  Give(P(1), "streetB3");
  EXPECT_EQ(p.GetAmountUncompletedNeighbors(), 2);
  EXPECT_EQ(p.GetAmountCompletedNeighbors(), 2);
  p.RemoveTile(Property("streetB3"));  // not his: nothing changes
  EXPECT_EQ(p.GetOwnedTiles().size(), 4u);
  p.RemoveTile(Property("streetB2"));
  // The remaining tiles keep the order in which they were given.
  EXPECT_EQ(p.GetOwnedTiles(), (std::vector<ObtainableTile*>{&Property("streetB1"), &Property("companyCount"),
                                                             &Property("companyDice")}));
}

TEST(PlayerJail, AnyNonZeroCountIsJailed) {
  Player p("x", 0, 0);
  // The negative count is here because IsJailed compares with zero and does not ask for a positive
  // number.
  for (std::int32_t turns : {1, 3, -1}) {
    p.SetJailed(turns);
    EXPECT_TRUE(p.IsJailed()) << turns;
  }
  p.SetJailed(0);
  EXPECT_FALSE(p.IsJailed());
}

TEST_F(PlayerTest, TheSavedElementRoundTrips) {
  Build();
  Player& p = P(1);
  Give(p, "streetA2");
  Give(p, "companyDice");
  p.SetJailed(2);
  p.SetCanUseTrickDices(false);
  p.SetLost(true);
  p.SetPosition(&T("cornerJail"));
  for (int i = 0; i < 5; ++i) game->OnPlayerGetCard(p, 0);  // the fifth is the kept jail card
  Json element = p.GetJson();
  std::vector<std::string> keys;
  for (auto it = element.begin(); it != element.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"cash", "name", "ownedTiles", "jailedTurns", "actualPosition", "ownedCards",
                                            "canUseFreeBuilding", "canUseOneTimeHalfPay", "canUseTrickDices", "color",
                                            "lost"}));
  EXPECT_EQ(element["ownedTiles"], Json::parse(R"(["streetA2", "companyDice"])"));
  EXPECT_EQ(element["ownedCards"], Json::parse(R"(["n04"])"));
  EXPECT_EQ(element["actualPosition"], "cornerJail");

  // The quote is removed on reading, not on writing: GetJson puts the name out unchanged, and the
  // constructor turns Jo"ana into Joana.
  element["name"] = "Jo\"ana";
  Player restored(DocumentReader("saved match", element));
  EXPECT_EQ(restored.GetName(), "Joana");
  EXPECT_EQ(restored.GetCash(), p.GetCash());
  EXPECT_EQ(restored.GetColorType(), 1);
  EXPECT_EQ(restored.GetPlayerColor(), PersistenceHelper::yellowColor);
  EXPECT_EQ(restored.GetJailedTurns(), 2);
  EXPECT_FALSE(restored.CanUseTrickDices());
  EXPECT_TRUE(restored.CanUseFreeBuilding());
  EXPECT_TRUE(restored.HasLost());
  // The element still lists two tile ids, but a player restored by itself has no board to look
  // them up on.
  EXPECT_TRUE(restored.GetOwnedTiles().empty());
  EXPECT_FALSE(restored.IsIA());

  // The same player is updated in place, with each value chosen to differ from the one it now
  // holds, so a key that was not read again would show.
  element["jailedTurns"] = 0;
  element["canUseTrickDices"] = true;
  element["lost"] = 1;  // a number reads false
  restored.UpdateFromSave(DocumentReader("saved match", element));
  EXPECT_FALSE(restored.IsJailed());
  EXPECT_TRUE(restored.CanUseTrickDices());
  EXPECT_FALSE(restored.HasLost());

  // Cash has no default: without its key the read throws, and no player comes into being.
  element.erase("cash");
  EXPECT_THROW(Player(DocumentReader("saved match", element)), DocumentError);
}

TEST_F(PlayerTest, CreditorFlagKeepsTheStoredCreditor) {
  Build();
  P(0).SetDebtCollector(&P(1));
  P(0).SetDebtCollectorIsPlayer();
  EXPECT_TRUE(P(0).GetDebtCollectorIsPlayer());
  P(0).UnsetDebtCollectorIsPlayer();
  EXPECT_FALSE(P(0).GetDebtCollectorIsPlayer());
  EXPECT_EQ(P(0).GetDebtCollector(), &P(1));
}

// Every path that mortgages, redeems or moves a tile keeps each player's
// count of mortgaged tiles equal to a recount of his holdings.
TEST_F(PlayerTest, MortgagedCountFollowsEveryPathThatMortgagesOrMovesATile) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::vector<std::int32_t> expected;
  };
  auto accepting = [] { return Game::onPlayerMakesOffer.Connect([](const std::shared_ptr<::Trade>& t) { t->AcceptOffer(); }); };
  // Sells off whatever is queued: the first player to act bids 1 and the others pass until the
  // auction is no longer the current one. The outer loop ends when no auction is left.
  auto settleAuctions = [this] {
    // Holding the pointer keeps the finished auction alive, so the next one can't reuse its
    // address and be mistaken for it in the inner loop.
    while (std::shared_ptr<Auction> auction = game->GetActualAuction()) {
      auction->StartAuction();
      auction->PlaceBid(auction->GetActualPlayer(), 1);
      while (game->GetActualAuction() == auction) auction->PassBid(auction->GetActualPlayer());
    }
  };
  // Each expected list gives the mortgaged tiles of players 0, 1 and 2. All cases start from {0,
  // 1, 0}, as player 1's company is mortgaged before the case runs.
  const std::vector<Case> cases = {
      {"mortgage then redeem one of two", [&] {
         game->Mortgage(P(0), Property("streetA1"));
         game->Mortgage(P(0), Property("streetB1"));
         game->UnMortgage(P(0), Property("streetA1"));
       }, {1, 1, 0}},
      {"refused mortgage and redeem", [&] {
         // Three refusals in turn: a street player 1 does not own, a company already mortgaged and
         // a street with no mortgage to lift. The counts stay at their start.
         game->Mortgage(P(1), Property("streetA1"));
         game->Mortgage(P(1), Property("companyDice"));
         game->UnMortgage(P(0), Property("streetB1"));
       }, {0, 1, 0}},
      {"the tile's own setters", [&] {
         // Repeating a setter must not count twice: streetA1 adds one in all, and streetB1 adds
         // one and takes it back, leaving 1.
         Property("streetA1").SetMortgaged();
         Property("streetA1").SetMortgaged();
         Property("streetB1").SetMortgaged();
         Property("streetB1").UnMortgage();
         Property("streetB1").UnMortgage();
       }, {1, 1, 0}},
      {"an unowned mortgaged tile is bought", [&] {
         // With no owner, no player hears of this mortgage; it enters the count only when AddTile
         // finds the tile mortgaged.
         Property("streetB3").SetMortgaged();
         Give(P(2), "streetB3");
       }, {0, 1, 1}},
      {"trade of mortgaged tiles both ways", [&] {
         // Player 0 gives away one mortgaged and one unmortgaged tile and receives a mortgaged
         // one: 1 - 1 + 1 = 1. Player 1 also ends at 1.
         game->Mortgage(P(0), Property("streetA1"));
         auto answer = accepting();
         game->Trade(std::make_shared<::Trade>(*game, Offer(P(0), {&Property("streetA1"), &Property("streetB1")}, {}, 0),
                                               Offer(P(1), {&Property("companyDice")}, {}, 0)));
       }, {1, 1, 0}},
      {"bankruptcy to a player", [&] {
         game->Mortgage(P(0), Property("streetA1"));
         // Creditor and flag together send the tiles to player 2. Mortgaged streetA1 raises his
         // count to 1, and unmortgaged streetB1 adds nothing.
         P(0).SetDebtCollector(&P(2));
         P(0).SetDebtCollectorIsPlayer();
         game->SetBankrupt(P(0));
       }, {0, 1, 1}},
      {"bankruptcy to the bank and its auctions", [&] {
         game->Mortgage(P(0), Property("streetB1"));
         // With no creditor set the tiles go to auction, and player 0 holds them until each is
         // sold. Player 1 ends with streetB1 still mortgaged beside his company, hence 2.
         game->SetBankrupt(P(0));
         EXPECT_EQ(P(0).GetAmountMortgaged(), 1) << "still queued";
         settleAuctions();
       }, {0, 2, 0}},
      {"restore of a saved match", [&] {
         // The saved player element holds no mortgage count, so the restored match has to reach it
         // again through the tiles it hands out.
         game->Mortgage(P(0), Property("streetA1"));
         const Json saved = game->SaveGame();
         game = std::make_unique<Game>(saved, host, std::make_unique<ScriptedRandom>());
       }, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(3);
    Give(P(0), "streetA1");
    Give(P(0), "streetB1");
    Give(P(1), "companyDice");
    ASSERT_TRUE(game->Mortgage(P(1), Property("companyDice")));
    c.run();
    std::vector<std::int32_t> counts;
    for (const auto& player : game->GetPlayers()) {
      const auto& tiles = player->GetOwnedTiles();
      EXPECT_EQ(player->GetAmountMortgaged(),
                std::count_if(tiles.begin(), tiles.end(), [](const ObtainableTile* tile) { return tile->IsMortgaged(); }))
          << player->GetName();
      counts.push_back(player->GetAmountMortgaged());
    }
    // The recount alone would also pass if a move lost the tile's mortgage, since both figures
    // would drop together; the fixed numbers catch that.
    EXPECT_EQ(counts, c.expected);
  }
}

}  // namespace
