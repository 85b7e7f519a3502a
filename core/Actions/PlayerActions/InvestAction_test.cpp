/*
 * Drives the investment choice through a real landing: the helper lands the actual player, keeps
 * the last choice offered, and each test runs it on the match. The first test follows the cash,
 * the pot and the links between player, tile and investment; the second hands the turn on so that
 * another player invests in the same tile.
 */
#include "core/Actions/PlayerActions/InvestAction.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Investment.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/MatchFixture.h"

namespace {

// The investment is listed last, so back() finds it only while the player's cash covers its price;
// with less cash it would be the auction. The pointer does not keep the choice alive, so use it
// only while the match exists.
std::shared_ptr<PlayerAction> OfferedInvestment(MatchFixture& match, const std::string& id) {
  std::shared_ptr<PlayerAction> invest;
  auto offer = Game::onEmptyObtainable.Connect([&](Game&, const PlayerActions& choices, ObtainableTile&) {
    invest = choices.back();
  });
  match.Land(match.game().GetActualPlayer(), match.tile(id));
  return invest;
}

TEST(InvestAction, PlacesAnInvestmentAndLeavesTheTileUnowned) {
  MatchFixture match;
  auto& street = match.tile<ObtainableTile>("streetB1");
  auto invest = OfferedInvestment(match, "streetB1");
  Investment* announced = nullptr;
  auto invested = Game::onTileInvested.Connect([&](Game&, Investment& investment) { announced = &investment; });
  ASSERT_TRUE(invest->DoAction(match.game()));
  ASSERT_NE(announced, nullptr);
  EXPECT_EQ(announced->GetOwner(), &match.player(0));
  EXPECT_EQ(announced->GetTile(), &street);
  // The investment in streetB1 costs 60, so 1000 in cash drops to 940 and the bank pot rises from
  // 0 to 60.
  EXPECT_EQ(announced->GetAmount(), 60);
  EXPECT_EQ(street.GetInvestment().get(), announced);
  EXPECT_EQ(street.GetOwner(), nullptr);
  EXPECT_EQ(match.player(0).GetCash(), 940);
  EXPECT_EQ(match.game().GetBankPayed(), 60);
  ASSERT_EQ(match.player(0).GetOwnedInvestments().size(), 1u);
  EXPECT_EQ(match.game().GetGameState(), GameState::StartTurnAfterMove);
  // The tile is still unowned here; it is the state, no longer EmptyObtainable, that refuses the
  // second run.
  EXPECT_FALSE(invest->DoAction(match.game())) << "a second press does nothing";
  EXPECT_EQ(match.player(0).GetCash(), 940);
}

TEST(InvestAction, ALaterInvestmentReplacesTheEarlierOneOnBothSides) {
  MatchFixture match;
  auto& street = match.tile<ObtainableTile>("streetB1");
  ASSERT_TRUE(OfferedInvestment(match, "streetB1")->DoAction(match.game()));
  // Held by count, so the replaced investment can still be examined once the tile and its investor
  // have let go of it.
  const std::shared_ptr<Investment> first = street.GetInvestment();
  match.game().SetActualPlayerMoved(true);
  match.game().EndTurn();  // the match passes to p1, who lands on the same unowned tile
  ASSERT_TRUE(OfferedInvestment(match, "streetB1")->DoAction(match.game()));
  EXPECT_EQ(street.GetInvestment()->GetOwner(), &match.player(1));
  EXPECT_FALSE(match.player(0).HasInvestments()) << "the replaced investment leaves its investor's list";
  EXPECT_EQ(first->GetTile(), nullptr);
}

}  // namespace
