/*
 * Drives a roulette bet directly through its outcomes, stake limits, double bids and turn check,
 * and finally through a landing on the roulette tile. Players start with 1000, so the expected
 * cash is that sum plus the change of the outcome. Most checks also rely on player 0 being the one
 * on turn in a new match.
 */
#include "core/Actions/CardActions/RouletteResultAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

// Rules: stakes from 10 to 500, a fixed loss of 100.

TEST(RouletteResultAction, EachOutcomeChangesTheStakersCash) {
  struct Case {
    RouletteResult result;
    std::int32_t change;
  };
  // The stake is 100 with multiplier 1. The change is the net effect: WinDouble adds the stake
  // once and WinTriple twice, while the two fixed losses take 100 and 200 from the rule, not from
  // the stake.
  const Case cases[] = {
      {RouletteResult::NoWinNoLose, 0},      {RouletteResult::WinDouble, 100},
      {RouletteResult::WinTriple, 200},      {RouletteResult::LoseAll, -100},
      {RouletteResult::LoseFixedAmount, -100}, {RouletteResult::LoseDoubleFixedAmount, -200},
  };
  // Each outcome needs its own match and bet, because a settled bet refuses further calls.
  for (const Case& c : cases) {
    MatchFixture match;
    std::vector<std::string> seen;
    auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { seen.push_back("gains " + std::to_string(amount)); });
    auto settled = Game::onRouletteResult.Connect([&](Player& player, RouletteResult result, std::int32_t amount) {
      EXPECT_EQ(&player, &match.player(0));
      EXPECT_EQ(result, c.result);
      seen.push_back("result " + std::to_string(amount));
    });
    RouletteResultAction bet(match.game(), match.player(0));
    bet.DoAction(c.result, 100);
    const std::string change = std::to_string(c.change);
    // The cash event comes before the result event, and both are raised even for a change of 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"gains " + change, "result " + change})) << static_cast<int>(c.result);
    EXPECT_EQ(match.player(0).GetCash(), 1000 + c.change);
  }
}

TEST(RouletteResultAction, StakesOutsideTheRulesRangeAreIgnored) {
  struct Case {
    std::int32_t stake;
    bool accepted;
  };
  // The limits 10 and 500 are themselves accepted; 9 and 501 are the nearest stakes outside them.
  for (const Case& c : {Case{9, false}, Case{10, true}, Case{500, true}, Case{501, false}}) {
    MatchFixture match;
    RouletteResultAction bet(match.game(), match.player(0));
    EXPECT_EQ(bet.CanBidAmount(c.stake), c.accepted) << c.stake;
    EXPECT_EQ(bet.DoAction(RouletteResult::WinDouble, c.stake), c.accepted) << c.stake;
    // An accepted WinDouble adds the stake once, so a stake of 500 ends at 1500.
    EXPECT_EQ(match.player(0).GetCash(), c.accepted ? 1000 + c.stake : 1000) << c.stake;
  }
}

TEST(RouletteResultAction, DoubleBidsRaiseTheMultiplierUntilAnOutcomeSettles) {
  MatchFixture match;
  std::vector<std::int32_t> multipliers;
  // The handler gets the multiplier after it was raised, and the stake without the multiplier
  // applied.
  auto doubled = Game::onRouletteDoubleBid.Connect([&](Player&, RouletteResultAction&, std::int32_t stake, std::int32_t multiplier) {
    EXPECT_EQ(stake, 100);
    multipliers.push_back(multiplier);
  });
  RouletteResultAction bet(match.game(), match.player(0));
  bet.DoAction(RouletteResult::DoubleBid, 100);
  bet.DoAction(RouletteResult::DoubleBid, 100);
  EXPECT_EQ(match.player(0).GetCash(), 1000) << "a double bid moves no cash";
  bet.DoAction(RouletteResult::WinTriple, 100);
  // The multiplier starts at 1, so two double bids report 2 and then 3.
  EXPECT_EQ(multipliers, (std::vector<std::int32_t>{2, 3}));
  // The tripled win pays 2 * 100 * 3 = 600 on top of 1000.
  EXPECT_EQ(match.player(0).GetCash(), 1600);
  EXPECT_FALSE(bet.DoAction(RouletteResult::WinTriple, 100));
  EXPECT_EQ(match.player(0).GetCash(), 1600) << "a settled bet is not paid twice";
}

TEST(RouletteResultAction, OnlyThePlayerOnTurnCanStake) {
  MatchFixture match;
  // Player 1 is not on turn, so even a valid stake is refused.
  RouletteResultAction bet(match.game(), match.player(1));
  EXPECT_FALSE(bet.DoAction(RouletteResult::WinDouble, 100));
  EXPECT_EQ(match.player(1).GetCash(), 1000);
}

TEST(RouletteAction, LandingHandsTheHostABetForTheLander) {
  MatchFixture match;
  std::shared_ptr<RouletteResultAction> bet;
  auto announced = Game::onRoulette.Connect([&](Game& game, Player& player, const std::shared_ptr<RouletteResultAction>& action) {
    EXPECT_EQ(&game, &match.game());
    EXPECT_EQ(&player, &match.player(0));
    // Keeping the shared pointer lets the bet outlive the event; it also stays null if the event
    // is never raised, which the assertion after the landing catches.
    bet = action;
  });
  match.Land(match.player(0), match.tile("roulette"));
  ASSERT_NE(bet, nullptr);
  EXPECT_EQ(&bet->GetPlayer(), &match.player(0));
  EXPECT_EQ(bet->GetMultiplier(), 1);
  bet->DoAction(RouletteResult::LoseAll, 50);
  // The landing itself costs nothing: 1000 less the lost stake of 50.
  EXPECT_EQ(match.player(0).GetCash(), 950);
}

}  // namespace
