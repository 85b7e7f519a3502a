/*
 * Checks the purchase of another player's investment on a fresh match, from the choice through
 * money, ownership and events, and the case where the property gains an owner between choice and
 * use. Players start with 1000 here, which the expected balances build on.
 */
#include "core/Actions/CardActions/BuyOtherPlayerInvestmentCardAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

TEST(BuyOtherPlayerInvestmentCardAction, BuysAnotherPlayersInvestmentWithItsProperty) {
  MatchFixture match;
  Player& keeper = match.player(0);
  Player& investor = match.player(1);
  auto& street = match.tile<ObtainableTile>("streetB1");  // price 200
  const auto investment = match.Invest(investor, street, 60);
  std::vector<std::string> seen;
  auto gained = Game::onPlayerGainsMoney.Connect([&](Player& player, std::int32_t amount) {
    seen.push_back("gains " + player.GetName() + " " + std::to_string(amount));
  });
  auto bought = Game::onBuyOtherPlayerInvestment.Connect([&](Player& player, ObtainableTile& tile, std::int32_t amount) {
    seen.push_back("bought " + player.GetName() + " " + tile.GetId() + " " + std::to_string(amount));
  });
  BuyOtherPlayerInvestmentCardAction action(&keeper);
  // With the keeper's own investment refused, the action holds no choice, so the run below must
  // raise no event.
  action.SelectInvestment(match.Invest(keeper, match.tile<ObtainableTile>("streetA1"), 30));  // own: not kept
  action.DoAction(match.game(), keeper);
  EXPECT_TRUE(seen.empty());
  action.SelectInvestment(investment);
  action.DoAction(match.game(), keeper);
  // The investor is announced before the purchase, and the buyer's amount is negative because he
  // pays.
  EXPECT_EQ(seen, (std::vector<std::string>{"gains p1 60", "bought p0 streetB1 -200"}));
  // The investor gets his 60 back on top of 1000; the keeper pays the full price, 1000 - 200 =
  // 800, and the same 200 lands in the bank pot.
  EXPECT_EQ(investor.GetCash(), 1060);
  EXPECT_EQ(keeper.GetCash(), 800);
  EXPECT_EQ(match.game().GetBankPayed(), 200);
  EXPECT_EQ(street.GetOwner(), &keeper);
  EXPECT_EQ(keeper.GetOwnedTiles(), std::vector<ObtainableTile*>{&street});
  EXPECT_FALSE(investor.HasInvestments()) << "the bought investment leaves the investor's list";
  EXPECT_TRUE(street.CanInvest());
  EXPECT_EQ(investment->GetOwner(), nullptr);
}

TEST(BuyOtherPlayerInvestmentCardAction, AnOwnedPropertyIsNotBoughtAgain) {
  MatchFixture match;
  auto& street = match.tile<ObtainableTile>("streetB1");
  const auto investment = match.Invest(match.player(1), street, 60);
  BuyOtherPlayerInvestmentCardAction action(&match.player(0));
  action.SelectInvestment(investment);
  match.Own(match.player(1), street);  // the purchase drops the investment
  action.DoAction(match.game(), match.player(0));
  EXPECT_EQ(street.GetOwner(), &match.player(1));
  // Neither balance moves: no refund to the investor and no price from the keeper.
  EXPECT_EQ(match.player(0).GetCash(), 1000);
  EXPECT_EQ(match.player(1).GetCash(), 1000);
}

}  // namespace
