/*
 * Feeds known dice sums to the match and checks which way the card's 100 moves.
 */
#include "core/Actions/CardActions/FromDicesCashCardAction.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

TEST(FromDicesCashCardAction, AnOddThrowTurnsThePaymentIntoACharge) {
  struct Case {
    std::array<std::int32_t, 2> faces;
    std::int32_t change;
  };
  // 3 + 4 = 7 is odd and leaves 900; 4 + 4 = 8 and 1 + 1 = 2 are even and leave 1100. Player 1
  // throws while player 0 uses the card, so the sum belongs to the match.
  for (const Case& c : {Case{{3, 4}, -100}, Case{{4, 4}, 100}, Case{{1, 1}, 100}}) {
    MatchFixture match;
    match.game().ThrowDice(match.player(1), c.faces);  // refused, but the sum is kept
    std::vector<std::int32_t> gains;
    auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { gains.push_back(amount); });
    FromDicesCashCardAction action(100);
    action.DoAction(match.game(), match.player(0));
    EXPECT_EQ(match.player(0).GetCash(), 1000 + c.change);
    EXPECT_EQ(gains, std::vector<std::int32_t>{c.change});
  }
}

}  // namespace
