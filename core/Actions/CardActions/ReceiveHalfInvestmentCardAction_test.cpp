/*
 * Checks that the card pays out the whole of the largest investment, and nothing to a player
 * without one. With 30 and 60 invested the investor goes from 1000 to 1060 and keeps both
 * investments; the single entry in gains shows that the second player's call raised no event.
 */
#include "core/Actions/CardActions/ReceiveHalfInvestmentCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

TEST(ReceiveHalfInvestmentCardAction, PaysTheWholeLargestInvestment) {
  MatchFixture match;
  Player& investor = match.player(0);
  match.Invest(investor, match.tile<ObtainableTile>("streetA1"), 30);
  match.Invest(investor, match.tile<ObtainableTile>("streetB1"), 60);
  std::vector<std::int32_t> gains;
  auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { gains.push_back(amount); });
  ReceiveHalfInvestmentCardAction().DoAction(match.game(), investor);
  ReceiveHalfInvestmentCardAction().DoAction(match.game(), match.player(1));  // no investments: nothing
  EXPECT_EQ(gains, std::vector<std::int32_t>{60});
  EXPECT_EQ(investor.GetCash(), 1060);
  EXPECT_EQ(investor.GetOwnedInvestments().size(), 2u);
}

}  // namespace
