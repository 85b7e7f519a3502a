/*
 * Checks that the card charges one investment amount, the smallest, and that a player without
 * investments is left alone. The event handler collects signed amounts, so a payment shows up as a
 * negative number.
 */
#include "core/Actions/CardActions/PayInvestmentCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

TEST(PayInvestmentCardAction, PaysTheSmallestInvestmentToTheBank) {
  MatchFixture match;
  Player& investor = match.player(0);
  const auto first = match.Invest(investor, match.tile<ObtainableTile>("streetA1"), 30);
  match.Invest(investor, match.tile<ObtainableTile>("streetB1"), 60);
  // A second investment of 30 ties for the smallest; only one of the two is charged, so the cash
  // falls from 1000 to 970 and not to 940.
  match.Invest(investor, match.tile<ObtainableTile>("streetA2"), 30);
  std::vector<std::int32_t> gains;
  auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { gains.push_back(amount); });
  PayInvestmentCardAction().DoAction(match.game(), investor);
  EXPECT_EQ(gains, std::vector<std::int32_t>{-30});
  EXPECT_EQ(investor.GetCash(), 970);
  EXPECT_EQ(match.game().GetBankPayed(), 30);
  EXPECT_EQ(investor.GetOwnedInvestments().size(), 3u) << "the investment stays";
}

TEST(PayInvestmentCardAction, WithoutInvestmentsNothingHappens) {
  MatchFixture match;
  int events = 0;
  auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t) { ++events; });
  PayInvestmentCardAction().DoAction(match.game(), match.player(0));
  // Not even an event with amount 0 is raised, since DoAction returns before touching cash.
  EXPECT_EQ(events, 0);
  EXPECT_EQ(match.player(0).GetCash(), 1000);
}

}  // namespace
