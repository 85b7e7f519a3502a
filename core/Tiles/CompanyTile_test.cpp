/*
 * Checks the company fee in both modes, then whole landings: who pays, who becomes creditor and
 * when nothing is charged. Each case builds its own MatchFixture, so owners, cash and dice never
 * carry over to the next. Event handlers write into locals that the test compares once Land has
 * returned.
 */
#include "core/Tiles/CompanyTile.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

// companyCount: rent mode 1, factor 10; companyDice: rent by dice, factor 4.

TEST(CompanyTile, FeeByCompaniesHeldIgnoresTheDice) {
  struct Case {
    bool ownsBoth;
    std::int32_t fee;
  };
  // One company held gives 1 * 10 and two give 2 * 10. The double six thrown below would give 120
  // by dice, so a mixed-up mode shows.
  for (const Case& c : {Case{false, 10}, Case{true, 20}}) {
    MatchFixture match;
    auto& company = match.Own(match.player(1), match.tile<CompanyTile>("companyCount"));
    if (c.ownsBoth) match.Own(match.player(1), match.tile<CompanyTile>("companyDice"));
    const std::array<std::int32_t, 2> faces{6, 6};
    match.game().ThrowDice(match.player(1), faces);  // refused (not on turn) but the sum is kept
    EXPECT_EQ(company.GetRent(match.game()), c.fee);
  }
}

TEST(CompanyTile, FeeByDiceUsesTheLastThrow) {
  for (std::int32_t dice : {2, 9, 12}) {
    MatchFixture match;
    auto& company = match.Own(match.player(1), match.tile<CompanyTile>("companyDice"));
    // Splits the sum into two faces whatever its parity: 9 becomes 4 and 5, 12 becomes 6 and 6.
    const std::array<std::int32_t, 2> faces{dice / 2, dice - dice / 2};
    match.game().ThrowDice(match.player(1), faces);
    EXPECT_EQ(match.game().GetActualDices(), dice);
    EXPECT_EQ(company.GetRent(match.game()), 4 * dice);
  }
}

TEST(CompanyTile, FeeGoesToTheOwnerWhoBecomesCreditor) {
  for (bool travel : {true, false}) {
    MatchFixture match;
    match.rules().SetRuleState(GameConfig::TRAVEL_BETWEEN_COMPANIES, travel);
    auto& company = match.Own(match.player(1), match.tile<CompanyTile>("companyCount"));
    std::vector<std::int32_t> fees;
    auto paid = Game::onPayCompany.Connect([&](Player& occupier, Player& owner, std::int32_t fee, ObtainableTile& tile) {
      EXPECT_EQ(&occupier, &match.player(0));
      EXPECT_EQ(&owner, &match.player(1));
      EXPECT_EQ(&tile, &company);
      fees.push_back(fee);
    });
    match.Land(match.player(0), company);
    // Comparing the whole list proves the fee is 10 and also that it was charged exactly once.
    EXPECT_EQ(fees, std::vector<std::int32_t>{10});
    EXPECT_EQ(match.player(0).GetCash(), 990);
    EXPECT_EQ(match.player(1).GetCash(), 1010);
    EXPECT_EQ(match.player(0).GetDebtCollector(), &match.player(1));
    EXPECT_TRUE(match.player(0).GetDebtCollectorIsPlayer());
    EXPECT_EQ(match.player(0).GetTravelThroughCompanies(), travel);
  }
}

TEST(CompanyTile, OwnOrMortgagedCompanyChargesNothing) {
  MatchFixture match;
  auto& company = match.tile<CompanyTile>("companyCount");
  int nothing = 0;
  auto seen = Game::onNothingHappensCompanyTile.Connect([&](CompanyTile&) { ++nothing; });
  match.Own(match.player(0), company);
  match.Land(match.player(0), company);
  // The company changes hands so that the second landing depends on the mortgage; with player 0
  // still the owner, the ownership check alone would explain the result.
  company.SetOwner(match.game(), &match.player(1));
  company.SetMortgaged();
  match.Land(match.player(0), company);
  EXPECT_EQ(nothing, 2);
  EXPECT_EQ(match.player(0).GetCash(), 1000);
  EXPECT_EQ(company.GetMortgage(), 75) << "a company's mortgage pays its mortgage value";
  EXPECT_EQ(company.GetFullMortgagePrice(), 75);
}

}  // namespace
