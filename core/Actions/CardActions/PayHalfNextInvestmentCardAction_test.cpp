/*
 * Runs the choose-then-act sequence of the card on a fresh match and compares cash, bank pot,
 * events and the booked investment. The second test covers the refusals: a tile that is already
 * taken, and a player who is not the keeper.
 */
#include "core/Actions/CardActions/PayHalfNextInvestmentCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

// streetB1 takes an investment of 60.
TEST(PayHalfNextInvestmentCardAction, PlacesTheKeepersInvestmentForAShareOfItsPrice) {
  // With the price of 60, 50 / 100 gives 0 and so a share of 0, 100 / 100 gives 60, and 250 / 100
  // gives 2 and so 120.
  struct Case {
    std::int32_t percentage;
    std::int32_t share;
  };
  // The percentage is divided by 100 first, as every rule percentage.
  for (const Case& c : {Case{50, 0}, Case{100, 60}, Case{250, 120}}) {
    MatchFixture match;
    match.rules().SetRuleState(GameConfig::CARD_PAY_HALF_NEXT_INVESTMENT, c.percentage);
    Player& keeper = match.player(0);
    auto& street = match.tile<ObtainableTile>("streetB1");
    std::vector<std::int32_t> gains;
    auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { gains.push_back(amount); });
    PayHalfNextInvestmentCardAction action(&keeper);
    action.SelectTile(street);
    action.DoAction(match.game(), keeper);
    // A share of 0 still raises the event once, with amount 0, because DoAction does not test the
    // amount.
    EXPECT_EQ(gains, std::vector<std::int32_t>{-c.share}) << c.percentage;
    EXPECT_EQ(keeper.GetCash(), 1000 - c.share);
    EXPECT_EQ(match.game().GetBankPayed(), c.share);
    ASSERT_NE(street.GetInvestment(), nullptr);
    EXPECT_EQ(street.GetInvestment()->GetOwner(), &keeper);
    // The booked amount is the full price whatever share was paid.
    EXPECT_EQ(street.GetInvestment()->GetAmount(), 60);
    EXPECT_EQ(keeper.GetOwnedInvestments().size(), 1u);
    // Investing in a street does not make the investor its owner.
    EXPECT_EQ(street.GetOwner(), nullptr);
  }
}

TEST(PayHalfNextInvestmentCardAction, NeedsTheKeeperAndAFreeTile) {
  MatchFixture match;
  auto& street = match.tile<ObtainableTile>("streetB1");
  match.Invest(match.player(1), street, 60);
  PayHalfNextInvestmentCardAction action(&match.player(0));
  action.SelectTile(street);  // carries an investment: not kept
  action.DoAction(match.game(), match.player(0));
  EXPECT_EQ(street.GetInvestment()->GetOwner(), &match.player(1));
  action.SelectTile(match.tile<ObtainableTile>("streetB2"));
  // The choice of streetB2 is held, but the keeper check comes before anything is booked, so
  // neither the street nor the keeper gains an investment.
  action.DoAction(match.game(), match.player(1));  // not the keeper
  EXPECT_TRUE(match.tile<ObtainableTile>("streetB2").CanInvest());
  EXPECT_FALSE(match.player(0).HasInvestments());
}

}  // namespace
