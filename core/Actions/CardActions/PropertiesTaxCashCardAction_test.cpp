/*
 * Charges one player for the same four streets under three values of the houses-per-hotel rule,
 * which moves streets between the house count and the hotel count.
 */
#include "core/Actions/CardActions/PropertiesTaxCashCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(PropertiesTaxCashCardAction, ChargesPerHouseAndPerHotel) {
  struct Case {
    std::int32_t housesPerHotel;
    std::int32_t charge;
    const char* why;
  };
  // Buildings are 0, 2, 4 and 5. At 5 per hotel, 2 + 4 houses and one hotel cost 240 + 115 = 355;
  // at 4, 2 houses and two hotels cost 80 + 230 = 310; at 9, all 11 are houses and cost 440.
  const Case cases[] = {
      {5, 6 * 40 + 1 * 115, "0, 2, 4 and 5 buildings: 6 houses and a hotel"},
      {4, 2 * 40 + 2 * 115, "4 and 5 buildings are hotels"},
      {9, 11 * 40, "no hotel yet"},
  };
  for (const Case& c : cases) {
    MatchFixture match;
    match.rules().SetRuleState(GameConfig::HOUSES_PER_HOTEL_KEY, c.housesPerHotel);
    Player& payer = match.player(0);
    const char* ids[] = {"streetA1", "streetA2", "streetB1", "streetB2"};
    for (const char* id : ids) match.Own(payer, match.tile<BuildingTile>(id));
    const std::int32_t built[] = {0, 2, 4, 5};
    for (int i = 0; i < 4; ++i) match.tile<BuildingTile>(ids[i]).SetAmountBuilt(built[i]);
    // The company is owned too but is no street, so it must leave the charge unchanged.
    match.Own(payer, match.tile<ObtainableTile>("companyDice"));
    std::vector<std::int32_t> gains;
    auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { gains.push_back(amount); });
    PropertiesTaxCashCardAction(40, 115).DoAction(match.game(), payer);
    EXPECT_EQ(payer.GetCash(), 1000 - c.charge) << c.why;
    EXPECT_EQ(gains, std::vector<std::int32_t>{-c.charge}) << c.why;
  }
}

}  // namespace
