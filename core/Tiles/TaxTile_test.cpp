/*
 * Checks the plain tax under each rules mode, the semaphore bands at their edges, and a full
 * landing that drives the payer into debt. The first two tests set the rules on a fresh match and
 * call the tile directly; the last goes through Land, so it also covers cash, pot, creditor and
 * event order.
 */
#include "core/Tiles/TaxTile.h"

#include <gtest/gtest.h>

#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"

namespace {

// taxPlain: base tax 100; taxSemaphore: base tax 200.

TEST(TaxTile, PlainTaxByTheRulesTaxMode) {
  struct Case {
    std::int32_t mode;
    std::int32_t percentage;
    std::int32_t housesPerHotel;
    std::int32_t cash;
    std::int32_t tax;
    const char* why;
  };
  // The expected sums use 25 per house and 100 per hotel. With 2 houses per hotel, streets of 3
  // and 5 buildings give 2 houses and 3 hotels: 100 + 50 + 300 = 450.
  const Case cases[] = {
      {0, 10, 5, 1000, 100, "the tile's own tax"},
      {7, 10, 5, 1000, 100, "an unknown mode is the tile's own tax"},
      {2, 10, 5, 1000, 100, "percentage divided first: 10 adds nothing"},
      {2, 100, 5, 1000, 1100, "100 adds the whole cash"},
      {2, 250, 5, 1000, 2100, "250 adds twice the cash"},
      {2, 100, 5, -500, 100, "a debt never lowers the tax below the base"},
      {1, 10, 5, 1000, 100 + 25 * 3 + 100 * 1, "3 houses, then 5 buildings = 1 hotel"},
      {1, 10, 2, 1000, 100 + 25 * 2 + 100 * 3, "3 = 1 hotel + 1 house, 5 = 2 hotels + 1 house"},
      {1, 10, 0, 1000, 100 + 25 * 8, "no hotel size: every building is a house"},
  };
  for (const Case& c : cases) {
    MatchFixture match({.cash = c.cash});
    GameConfig& rules = match.rules();
    rules.SetRuleState(GameConfig::TAXES_MODE, c.mode);
    rules.SetRuleState(GameConfig::TAXES_PERCENTAGE, c.percentage);
    rules.SetRuleState(GameConfig::HOUSES_PER_HOTEL_KEY, c.housesPerHotel);
    Player& payer = match.player(0);
    match.Own(payer, match.tile<BuildingTile>("streetB1"));
    match.Own(payer, match.tile<BuildingTile>("streetB2"));
    match.Own(payer, match.tile<ObtainableTile>("companyCount"));  // not a street: no buildings
    // The counts are set after the Own calls, because a change of owner can clear the buildings of
    // a street's group.
    match.tile<BuildingTile>("streetB1").SetAmountBuilt(3);
    match.tile<BuildingTile>("streetB2").SetAmountBuilt(5);
    EXPECT_EQ(match.tile<TaxTile>("taxPlain").GetTax(match.game()), c.tax) << c.why;
  }
}

TEST(TaxTile, SemaphoreTaxByDiceBand) {
  // Green is 0 in most rows, so a sum put in the wrong band shows: 9 must give 0 and 10 the full
  // 200. Yellow at 50 gives 0, as only whole hundreds count.
  struct Case {
    std::int32_t dices;
    std::int32_t green;
    std::int32_t yellow;
    std::int32_t tax;
  };
  // Red up to 4 pays the tax, green below 10 and yellow from 10 are scaled.
  const Case cases[] = {
      {2, 0, 100, 200},  {4, 0, 100, 200},   {5, 0, 100, 0},     {9, 0, 100, 0},
      {10, 0, 100, 200}, {12, 0, 50, 0},     {7, 200, 100, 400}, {11, 0, 300, 600},
  };
  for (const Case& c : cases) {
    MatchFixture match;
    match.rules().SetRuleState(GameConfig::SEMAPHORE_GREEN_TAX_PERCENTAGE, c.green);
    match.rules().SetRuleState(GameConfig::SEMAPHORE_YELLOW_TAX_PERCENTAGE, c.yellow);
    EXPECT_EQ(match.tile<TaxTile>("taxSemaphore").GetSemaphoreTax(match.game(), c.dices), c.tax) << c.dices;
  }
}

TEST(TaxTile, PlainTaxGoesToTheTaxesPotAndTheBankBecomesCreditor) {
  MatchFixture match({.cash = 60});
  Player& payer = match.player(0);
  // Starts with a player as creditor, so the final check proves that the tax replaced this state.
  payer.SetDebtCollector(&match.player(1));
  payer.SetDebtCollectorIsPlayer();
  std::vector<std::string> order;
  auto debt = Game::onPlayerHasNegativeCash.Connect([&](Player&) { order.push_back("debt"); });
  auto paid = Game::onPayTax.Connect([&](Player& player, std::int32_t amount, TaxTile& tile) {
    EXPECT_EQ(&player, &payer);
    EXPECT_EQ(tile.GetId(), "taxPlain");
    order.push_back("tax " + std::to_string(amount));
  });
  match.Land(payer, match.tile("taxPlain"));
  // The debt is reported before the tax, and the tax event carries the amount as a negative cash
  // change.
  EXPECT_EQ(order, (std::vector<std::string>{"debt", "tax -100"}));
  // 60 - 100 leaves -40, yet the pot receives the full 100.
  EXPECT_EQ(payer.GetCash(), -40);
  EXPECT_EQ(match.game().GetTaxPayed(), 100);
  EXPECT_FALSE(payer.GetDebtCollectorIsPlayer());
}

}  // namespace
