/*
 * Checks the two halves of the semaphore tax: landing raises an event and moves no money, and a
 * later PayTax charges by the dice. The second test builds its action directly instead of going
 * through a landing.
 */
#include "core/Actions/TileActions/SemaphoreAction.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Tiles/TaxTile.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(SemaphoreAction, LandingOnlyAnnouncesAndHandsTheHostAnActionToKeep) {
  MatchFixture match;
  std::shared_ptr<SemaphoreAction> kept;
  auto announced = Game::onSemaphore.Connect([&](Game& game, Player& player, const std::shared_ptr<SemaphoreAction>& action) {
    EXPECT_EQ(&game, &match.game());
    EXPECT_EQ(&player, &match.player(0));
    kept = action;
  });
  match.Land(match.player(0), match.tile("taxSemaphore"));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(&kept->GetTile(), &match.tile("taxSemaphore"));
  EXPECT_EQ(match.player(0).GetCash(), 1000);
  EXPECT_EQ(match.game().GetTaxPayed(), 0);
}

TEST(SemaphoreAction, PayTaxChargesByTheDiceAndOwesTheBank) {
  struct Case {
    std::int32_t dices;
    std::int32_t cash;
    std::int32_t pot;
    int taxEvents;
  };
  // Each case gets a fresh match: a sum of 3 costs 200, so 1000 becomes 800; a sum of 7 costs
  // nothing, so PayTax returns early without an event.
  for (const Case& c : {Case{3, 800, 200, 1}, Case{7, 1000, 0, 0}}) {
    MatchFixture match;
    Player& payer = match.player(0);
    payer.SetDebtCollector(&match.player(1));
    // Starts with a player as creditor, so the flag drops only when a tax is charged.
    payer.SetDebtCollectorIsPlayer();
    int taxEvents = 0;
    auto paid = Game::onPayTax.Connect([&](Player&, std::int32_t amount, TaxTile&) {
      EXPECT_EQ(amount, -200);
      ++taxEvents;
    });
    SemaphoreAction(match.tile<TaxTile>("taxSemaphore")).PayTax(match.game(), payer, c.dices);
    EXPECT_EQ(payer.GetCash(), c.cash) << c.dices;
    EXPECT_EQ(match.game().GetTaxPayed(), c.pot);
    EXPECT_EQ(taxEvents, c.taxEvents);
    EXPECT_EQ(payer.GetDebtCollectorIsPlayer(), c.taxEvents == 0) << "a charged tax is owed to the bank";
  }
}

}  // namespace
