/*
 * Lands a player on free parking under each effect and checks the event, his cash, both pots and
 * whom he owes. A second test calls the two pot readers directly, as a landing shows only their
 * effect and not what they return.
 */
#include "core/Actions/TileActions/FreeParkingAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Tiles/FreeParkingTile.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(FreeParkingAction, PaysOutByTheFreeParkingEffect) {
  struct Case {
    const char* why;
    std::int32_t effect;
    std::int32_t fixedAmount;
    std::int32_t bankPot, taxesPot;
    std::int32_t gained;  // 0: the nothing-happens event instead
    std::int32_t bankAfter, taxesAfter;
    bool owesTheBank;
  };
  // Effect 1 pays 300 + 200 = 500 and empties both pots, effect 2 pays 200 and leaves the bank pot
  // at 300, and effect 3 touches neither pot. With -500 and 200 the total is below zero, so
  // nothing is paid, yet both pots end at 0. The fixed amount of 0 raises the nothing-happens
  // event but still clears the player flag.
  const Case cases[] = {
      {"both pots", 1, 100, 300, 200, 500, 0, 0, false},
      {"both pots empty", 1, 100, 0, 0, 0, 0, 0, false},
      {"a negative total is not charged", 1, 100, -500, 200, 0, 0, 0, false},
      {"the taxes pot", 2, 100, 300, 200, 200, 300, 0, false},
      {"a fixed amount", 3, 100, 300, 200, 100, 300, 200, true},
      {"a fixed charge", 3, -100, 300, 200, -100, 300, 200, true},
      {"a fixed amount of 0", 3, 0, 300, 200, 0, 300, 200, true},
      {"no effect", 0, 100, 300, 200, 0, 300, 200, false},
  };
  for (const Case& c : cases) {
    MatchFixture match;
    match.rules().SetRuleState(GameConfig::FREE_PARKING_EFFECT_KEY, c.effect);
    match.rules().SetRuleState(GameConfig::FREE_PARKING_TAX_AMOUNT, c.fixedAmount);
    match.game().AddBankPayed(c.bankPot);
    match.game().AddTaxPayed(c.taxesPot);
    Player& parker = match.player(0);
    // The player starts out owing p1, so the last check can tell whether the landing cleared the
    // flag; only the fixed-amount rows do.
    parker.SetDebtCollector(&match.player(1));
    parker.SetDebtCollectorIsPlayer();
    std::vector<std::int32_t> gains;
    int nothing = 0;
    auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { gains.push_back(amount); });
    auto quiet = Game::onNothingHappensFreeParking.Connect([&](FreeParkingTile&) { ++nothing; });
    match.Land(parker, match.tile("cornerFree"));
    // Exactly one of the two events is expected, so each branch also checks that the other stayed
    // silent.
    if (c.gained == 0) {
      EXPECT_TRUE(gains.empty()) << c.why;
      EXPECT_EQ(nothing, 1) << c.why;
    } else {
      EXPECT_EQ(gains, std::vector<std::int32_t>{c.gained}) << c.why;
      EXPECT_EQ(nothing, 0) << c.why;
    }
    EXPECT_EQ(parker.GetCash(), 1000 + c.gained) << c.why;
    EXPECT_EQ(match.game().GetBankPayed(), c.bankAfter) << c.why;
    EXPECT_EQ(match.game().GetTaxPayed(), c.taxesAfter) << c.why;
    EXPECT_EQ(parker.GetDebtCollectorIsPlayer(), !c.owesTheBank) << c.why;
  }
}

TEST(FreeParkingAction, PotReadersReturnAndEmptyAPot) {
  MatchFixture match;
  match.game().AddBankPayed(300);
  match.game().AddTaxPayed(200);
  FreeParkingAction action(match.tile<FreeParkingTile>("cornerFree"));
  EXPECT_EQ(action.GetBankAmount(match.game()), 300);
  EXPECT_EQ(action.GetTaxAmount(match.game()), 200);
  EXPECT_EQ(match.game().GetBankPayed(), 0);
  EXPECT_EQ(match.game().GetTaxPayed(), 0);
}

}  // namespace
