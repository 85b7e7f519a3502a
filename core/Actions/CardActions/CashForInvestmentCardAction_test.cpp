/*
 * Runs the card for a player holding none, one and three investments, each time on a fresh match.
 */
#include "core/Actions/CardActions/CashForInvestmentCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

TEST(CashForInvestmentCardAction, PaysPerInvestmentHeld) {
  for (int held : {0, 1, 3}) {
    MatchFixture match;
    const char* ids[] = {"streetA1", "streetA2", "streetB1"};
    for (int i = 0; i < held; ++i) match.Invest(match.player(0), match.tile<ObtainableTile>(ids[i]), 30);
    std::vector<std::int32_t> gains;
    auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { gains.push_back(amount); });
    CashForInvestmentCardAction(20).DoAction(match.game(), match.player(0));
    // With a rate of 20 the single event carries 0, 20 or 60, so three investments leave 1060.
    EXPECT_EQ(gains, std::vector<std::int32_t>{20 * held}) << "raised even for none";
    EXPECT_EQ(match.player(0).GetCash(), 1000 + 20 * held);
  }
}

}  // namespace
