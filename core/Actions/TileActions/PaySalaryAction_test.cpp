/*
 * Checks the two ways to earn a salary at the start tile: passing it, which also restarts the
 * round count and writes one log line, and landing on it, where the rules may scale the amount.
 */
#include "core/Actions/TileActions/PaySalaryAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Actions/TileActions/PaySalaryLandedAction.h"
#include "core/CoreLog.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(PaySalaryAction, PassingPaysTheRulesSalaryAndRestartsTheRoundCount) {
  MatchFixture match;
  std::vector<std::string> lines;
  // The sink refers to the local list, so it is taken out again below before the list goes.
  CoreLog::SetSink([&](CoreLog::Level, std::string_view line) { lines.emplace_back(line); });
  Player& walker = match.player(0);
  walker.SetTurnsByRound(4);
  std::vector<std::int32_t> paid;
  auto salary = Game::onPaySalary.Connect([&](Player& player, std::int32_t amount) {
    EXPECT_EQ(&player, &walker);
    paid.push_back(amount);
  });
  // The false makes this a pass over the tile, not a stop on it, and so selects the plain salary.
  match.Land(walker, match.tile("cornerStart"), false);
  CoreLog::SetSink(nullptr);
  EXPECT_EQ(paid, std::vector<std::int32_t>{200}) << "the rule, not the tile's own salary";
  EXPECT_EQ(walker.GetCash(), 1200);
  EXPECT_EQ(walker.GetTurnsByRound(), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "(QXA) Aquí deberíamos colocar un evento que informe el cambio y cantidad de rondas.La informacion es 41/n");
}

TEST(PaySalaryLandedAction, LandingPaysTheSalaryScaledInModeOne) {
  struct Case {
    std::int32_t effect;
    std::int32_t percentage;
    std::int32_t paid;
  };
  // The percentage counts only with effect 1; effects 0 and 2 pay the plain 200. It works in whole
  // hundreds: 200 doubles the salary to 400, 150 still pays 200, and 50 pays 0.
  const Case cases[] = {{0, 200, 200}, {2, 200, 200}, {1, 200, 400}, {1, 150, 200}, {1, 50, 0}};
  for (const Case& c : cases) {
    MatchFixture match;
    match.rules().SetRuleState(GameConfig::SALARY_TILE_EFFECT_KEY, c.effect);
    match.rules().SetRuleState(GameConfig::SALARY_LANDED_PERCENTAGE_KEY, c.percentage);
    std::vector<std::int32_t> paid;
    auto salary = Game::onPaySalaryLanded.Connect([&](Player&, std::int32_t amount) { paid.push_back(amount); });
    match.Land(match.player(0), match.tile("cornerStart"));
    // The event is expected even when the amount is 0, so that row needs a list holding one 0, not
    // an empty list.
    EXPECT_EQ(paid, std::vector<std::int32_t>{c.paid}) << c.effect << " " << c.percentage;
    EXPECT_EQ(match.player(0).GetCash(), 1000 + c.paid);
  }
}

}  // namespace
