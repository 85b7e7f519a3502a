/*
 * Checks the two cards that walk a player forward, first by the step counts they report and then
 * by the walk itself. The counting tests put the player on a tile and call GetMoveAmount, which
 * leaves him there; the walking tests call DoAction and look at where he ends, and one also
 * records the events raised on the way.
 */
#include "core/Actions/CardActions/MoveToCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Actions/CardActions/MoveToNextCompanyCardAction.h"
#include "core/testing/MatchFixture.h"

namespace {

// The tiny ring: 0 cornerStart, 5 companyCount, 9 streetB3, 10 companyDice, 15 cornerGoToJail.

TEST(MoveToCardAction, CountsTheStepsForwardToItsTarget) {
  struct Case {
    const char* from;
    const char* target;
    std::int32_t steps;
  };
  // The ring has 16 tiles, so counts wrap: from index 15 one step gives 16 % 16 = 0, and from 10
  // seven steps give 17 % 16 = 1, where streetA1 lies. Standing on the target counts 0, because
  // this search starts at step 0.
  const Case cases[] = {
      {"cornerStart", "streetB3", 9},
      {"streetB3", "streetB3", 0},
      {"cornerGoToJail", "cornerStart", 1},
      {"companyDice", "streetA1", 7},
      {"cornerStart", "nowhere", 0},
  };
  MatchFixture match;
  for (const Case& c : cases) {
    match.player(0).SetPosition(&match.tile(c.from));
    EXPECT_EQ(MoveToCardAction(c.target).GetMoveAmount(match.game(), match.player(0)), c.steps) << c.from << " to " << c.target;
  }
}

TEST(MoveToCardAction, WalksToTheTargetPayingTheSalaryOnTheWay) {
  MatchFixture match;
  Player& walker = match.player(0);
  walker.SetPosition(&match.tile("cornerFree"));
  std::vector<std::string> seen;
  auto salary = Game::onPaySalary.Connect([&](Player&, std::int32_t) { seen.push_back("salary"); });
  auto offer = Game::onEmptyObtainable.Connect([&](Game&, const PlayerActions&, ObtainableTile& tile) {
    seen.push_back("offer " + tile.GetId());
  });
  MoveToCardAction("streetA1").DoAction(match.game(), walker);
  // The vector keeps the order of events: the salary must come before the offer of the tile he
  // lands on.
  EXPECT_EQ(seen, (std::vector<std::string>{"salary", "offer streetA1"}));
  EXPECT_EQ(walker.GetPosition(), &match.tile("streetA1"));
}

TEST(MoveToCardAction, ATargetMissingFromTheBoardMovesNobody) {
  MatchFixture match;
  Player& walker = match.player(0);
  walker.SetPosition(&match.tile("cornerFree"));
  MoveToCardAction("nowhere").DoAction(match.game(), walker);
  EXPECT_EQ(walker.GetPosition(), &match.tile("cornerFree"));
  EXPECT_EQ(walker.GetCash(), 1000);
}

TEST(MoveToNextCompanyCardAction, CountsAtLeastOneStepToTheNextCompany) {
  struct Case {
    const char* from;
    std::int32_t steps;
  };
  // The search starts one step ahead, so from companyCount at 5 it finds companyDice at 10, not
  // the tile underfoot. From 10 it wraps: 10 + 11 = 21, and 21 % 16 = 5.
  const Case cases[] = {{"cornerStart", 5}, {"companyCount", 5}, {"companyDice", 11}, {"cornerGoToJail", 6}};
  MatchFixture match;
  for (const Case& c : cases) {
    match.player(0).SetPosition(&match.tile(c.from));
    EXPECT_EQ(MoveToNextCompanyCardAction().GetMoveAmount(match.game(), match.player(0)), c.steps) << c.from;
  }
  match.player(0).SetPosition(&match.tile("cornerStart"));
  MoveToNextCompanyCardAction().DoAction(match.game(), match.player(0));
  EXPECT_EQ(match.player(0).GetPosition(), &match.tile("companyCount"));
}

}  // namespace
