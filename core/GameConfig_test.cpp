/*
 * Checks that a config answers just as a direct read of its document would, while handles share
 * tables behind the scenes. The cases cover conversion between kinds, the wiring of each getter to
 * its key, writes seen through copies, errors for absent or mistyped keys, and the separation of
 * handles built from equal documents. Which constructor a case uses matters: a named document may
 * share a remembered table, while a parsed temporary gets one of its own.
 */
#include "core/GameConfig.h"

#include <gtest/gtest.h>

#include "core/DocumentError.h"
#include "core/DocumentReader.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(GameConfig, ReadsNumbersAndTruthValuesByTheReadingRules) {
  // Fractions are cut toward zero, so -2.9 gives -2 where rounding down would give -3. A number
  // under a truth key reads as false, and true under a number key reads as 0. 16777217 is 2^24 +
  // 1, the first whole number a 32-bit float cannot hold, so a read passing through one would show
  // 16777216.
  GameConfig config(Json::parse(R"({"salary": 2.9, "bail": -2.9, "trickDice": 1, "freeBuilding": true,
                                    "lostTurns": true, "initialCash": 16777217})"));
  EXPECT_EQ(config.GetSalary(), 2);
  EXPECT_EQ(config.GetJailBail(), -2);
  EXPECT_FALSE(config.UseTrickDices());
  EXPECT_TRUE(config.UseFreeBuilding());
  EXPECT_EQ(config.GetJailLostTurns(), 0);
  EXPECT_EQ(config.GetInitialAmountOfCash(), 16777217);
}

TEST(GameConfig, EveryGetterReadsItsOwnKey) {
  // Each number key holds a distinct value, so a getter wired to the wrong key shows.
  struct NumberCase {
    const char* key;
    std::int32_t (GameConfig::*getter)() const;
  };
  // The 28 rows here and the 7 truth rows below cover the 35 named getters. A new rule needs a row
  // in one of them, or its getter goes unchecked.
  const NumberCase numbers[] = {
      {GameConfig::PROPERTIES_AT_START_KEY, &GameConfig::GetAmountPropertiesAtStart},
      {GameConfig::HOUSES_PER_HOTEL_KEY, &GameConfig::GetAmountHousesPerHotel},
      {GameConfig::FREE_PARKING_EFFECT_KEY, &GameConfig::GetFreeParkingEffect},
      {GameConfig::FREE_PARKING_TAX_AMOUNT, &GameConfig::GetFreeParkingTaxAmount},
      {GameConfig::INITIAL_CASH_KEY, &GameConfig::GetInitialAmountOfCash},
      {GameConfig::SALARY_TILE_EFFECT_KEY, &GameConfig::GetSalaryTileEffect},
      {GameConfig::SALARY_KEY, &GameConfig::GetSalary},
      {GameConfig::SALARY_LANDED_PERCENTAGE_KEY, &GameConfig::GetSalaryLandedPercentage},
      {GameConfig::JAIL_LOST_TURNS_KEY, &GameConfig::GetJailLostTurns},
      {GameConfig::JAIL_BAIL_KEY, &GameConfig::GetJailBail},
      {GameConfig::TAXES_MODE, &GameConfig::GetTaxesMode},
      {GameConfig::TAX_PER_HOUSE, &GameConfig::GetTaxPerHouse},
      {GameConfig::TAX_PER_HOTEL, &GameConfig::GetTaxPerHotel},
      {GameConfig::TAXES_PERCENTAGE, &GameConfig::GetTaxPercentage},
      {GameConfig::SEMAPHORE_RED_MAX_LIMIT, &GameConfig::GetSemaphoreRedMaxLimit},
      {GameConfig::SEMAPHORE_YELLOW_MIN_LIMIT, &GameConfig::GetSemaphoreYellowMinLimit},
      {GameConfig::SEMAPHORE_YELLOW_TAX_PERCENTAGE, &GameConfig::GetSemaphoreYellowTaxPercentage},
      {GameConfig::SEMAPHORE_GREEN_TAX_PERCENTAGE, &GameConfig::GetSemaphoreGreenTaxPercentage},
      {GameConfig::CARD_PAY_HALF_NEXT_INVESTMENT, &GameConfig::GetCardPayHalfNextInvestmentPercentage},
      {GameConfig::ONE_TIME_HALF_PAY_PERCENTAGE, &GameConfig::GetOneTimeHalfPayPercentage},
      {GameConfig::MAX_TURNS_OF_DOUBLE_DICE, &GameConfig::GetMaxTurnsOfDoubleDices},
      {GameConfig::AUTO_AUCTION_TURNS, &GameConfig::GetAutoAuctionTurns},
      {GameConfig::AMOUNT_OF_PROPERTIES_IN_START, &GameConfig::GetAmountOfPropertiesInStart},
      {GameConfig::ROULETTE_MIN_BID, &GameConfig::GetRouletteMinBid},
      {GameConfig::ROULETTE_MAX_BID, &GameConfig::GetRouletteMaxBid},
      {GameConfig::ROULETTE_LOSE_FIXED_AMOUNT, &GameConfig::GetRouletteLoseFixedAmount},
      {GameConfig::TAX_AMOUNT_TO_PAY_PER_HOUSE, &GameConfig::GetTaxAmountToPayPerHouse},
      {GameConfig::TAX_AMOUNT_TO_PAY_PER_HOTEL, &GameConfig::GetTaxAmountToPayPerHotel},
  };
  struct TruthCase {
    const char* key;
    bool (GameConfig::*getter)() const;
  };
  const TruthCase truths[] = {
      {GameConfig::HOUSES_HOTEL_LIMIT_KEY, &GameConfig::ShouldLimitHousesHotels},
      {GameConfig::TRAVEL_BETWEEN_COMPANIES, &GameConfig::CanTravelBetweenCompanies},
      {GameConfig::FREE_BUILDING, &GameConfig::UseFreeBuilding},
      {GameConfig::ONE_TIME_HALF_PAY, &GameConfig::UseOneTimeHalfPay},
      {GameConfig::TRICK_DICE, &GameConfig::UseTrickDices},
      {GameConfig::USE_AUTO_AUCTION, &GameConfig::UseAutoAuction},
      {GameConfig::START_WITH_PROPERTIES, &GameConfig::StartWithProperties},
  };
  Json rules = Json::object();
  std::int32_t value = 100;
  for (const NumberCase& c : numbers) rules[c.key] = value++;
  // The truth keys must be present even while off, since a getter throws on a missing key.
  for (const TruthCase& c : truths) rules[c.key] = false;
  GameConfig config(rules);
  // Starts again at 100 and walks the rows in the same order, so the first getter must return 100
  // and the last 127.
  value = 100;
  for (const NumberCase& c : numbers) EXPECT_EQ((config.*c.getter)(), value++) << c.key;
  // Turning one truth key on at a time shows each truth getter reads only its own key.
  for (const TruthCase& on : truths) {
    config.SetRuleState(on.key, true);
    // Compares addresses, so it is true only for the row that was switched on. Both loops must
    // bind by reference for this to work.
    for (const TruthCase& c : truths) EXPECT_EQ((config.*c.getter)(), &c == &on) << on.key << " / " << c.key;
    // Switched off again so that just one key is on in the next round.
    config.SetRuleState(on.key, false);
  }
}

TEST(GameConfig, WritesAreSeenByTheNextReadOfEveryHolder) {
  GameConfig config(Json::parse(R"({"useAutoAuction": true, "salary": 200})"));
  // Copies the handle, not the document: both names now lead to the same shared rules.
  GameConfig sameDocument = config;
  EXPECT_TRUE(config.UseAutoAuction());
  EXPECT_EQ(config.GetSalary(), 200);

  // The literal false picks the boolean overload and 150 below the integer one, so each key keeps
  // the kind its getter expects.
  sameDocument.SetRuleState("useAutoAuction", false);
  sameDocument.SetRuleState("salary", 150);
  EXPECT_FALSE(config.UseAutoAuction());
  EXPECT_EQ(config.GetSalary(), 150);
  // The dump also pins the key order: replacing a value leaves its key where it was.
  EXPECT_EQ(config.GetJson().dump(), R"({"useAutoAuction":false,"salary":150})");

  config.SetJson(Json::parse(R"({"useAutoAuction": true, "salary": 90})"));
  EXPECT_TRUE(sameDocument.UseAutoAuction());
  EXPECT_EQ(sameDocument.GetSalary(), 90);

  // Built from the document and not from the handle, so it starts with equal rules but is
  // separate, and its write must not reach config.
  GameConfig copyOfDocument(config.GetJson());
  copyOfDocument.SetRuleState("salary", 1);
  EXPECT_EQ(config.GetSalary(), 90);
}

TEST(GameConfig, MissingOrMistypedKeyIsADocumentError) {
  // Accepted without an error although no rule can be read from it; the failure comes from the
  // getter that needs the key.
  GameConfig config(Json::parse(R"({"bail": "fifty", "trickDice": "yes"})"));
  EXPECT_THROW(config.GetSalary(), DocumentError);
  // Checks only the text. Were nothing thrown, this block would pass in silence, which is why the
  // throw itself is expected just above.
  try {
    config.GetSalary();
  } catch (const DocumentError& error) {
    EXPECT_STREQ(error.what(), "rules: (root): missing key \"salary\"");
  }
  EXPECT_THROW(config.GetJailBail(), DocumentError);
  EXPECT_THROW(config.UseTrickDices(), DocumentError);
  EXPECT_THROW(GameConfig().GetSalary(), DocumentError);
}

TEST(GameConfig, ReadsOrRefusesEveryValueAsTheDocumentReaderDoes) {
  // The rules are read once, when the document is given; each getter must
  // still answer, or fail with the message, of a read of its key then.
  const char* documents[] = {
      R"({"salary": 7, "trickDice": true})",
      R"({"salary": -0.0, "trickDice": 3})",
      R"({"salary": 1e300, "trickDice": false})",
      R"({"salary": true, "trickDice": 0.5})",
      R"({"salary": "7", "trickDice": "true"})",
      R"({"salary": null, "trickDice": null})",
      R"({"salary": [7], "trickDice": {"on": true}})",
      R"({"other": 1})",
      R"([1, 2])",
      R"(null)",
      R"("salary")",
  };
  for (const char* text : documents) {
    const Json json = Json::parse(text);
    const DocumentReader reader("rules", json);
    // Stands outside the try blocks, so building a config must not throw even for an array, null
    // or a bare string.
    const GameConfig config(json);
    // Turns each outcome into text, either the value or the error message, so one comparison
    // catches a wrong value, a wrong message, and a value where an error was due. A bool becomes
    // "1" or "0".
    auto expectSame = [&](auto read, auto get, const char* key) {
      std::string expected;
      std::string got;
      try {
        expected = std::to_string(read());
      } catch (const DocumentError& error) {
        expected = error.what();
      }
      try {
        got = std::to_string(get());
      } catch (const DocumentError& error) {
        got = error.what();
      }
      EXPECT_EQ(got, expected) << text << " / " << key;
    };
    expectSame([&] { return reader.Int("salary"); }, [&] { return config.GetSalary(); }, "salary");
    expectSame([&] { return reader.Bool("trickDice"); }, [&] { return config.UseTrickDices(); }, "trickDice");
  }
}

TEST(GameConfig, HandlesOnEqualDocumentsKeepTheirOwnRules) {
  const Json shipped = Json::parse(R"({"salary": 200, "bail": 50})");
  GameConfig first(shipped);
  GameConfig second(shipped);
  // This handle shares its table with second and with the thread's remembered one, so the write
  // has to go to a copy: first turns to 10 while second stays at 200.
  first.SetRuleState(GameConfig::SALARY_KEY, std::int32_t{10});
  EXPECT_EQ(first.GetSalary(), 10);
  EXPECT_EQ(second.GetSalary(), 200);
  // A fresh handle on the same document still finds 200, so the remembered table did not take the
  // write.
  EXPECT_EQ(GameConfig(shipped).GetSalary(), 200);
  // The new document has no bail key. If it had replaced the remembered table, the next line would
  // throw instead of giving 50.
  second.SetJson(Json::parse(R"({"salary": 5})"));
  EXPECT_EQ(GameConfig(shipped).GetJailBail(), 50);

  // Equal numbers of another kind are another document: each prints its own.
  const Json integral = Json::parse(R"({"salary": 1})");
  const Json fractional = Json::parse(R"({"salary": 1.0})");
  // Must run right before its twin below: 1 == 1.0 holds for the library, so a lookup by == would
  // hand the second handle the first table and print 1 for 1.0.
  EXPECT_EQ(GameConfig(integral).GetJson().dump(), "{\"salary\":1}");
  EXPECT_EQ(GameConfig(fractional).GetJson().dump(), "{\"salary\":1.0}");
  // These last four documents are temporaries, so each moves into its own table, and the dump
  // shows that the sign of zero and the key order survive the move.
  EXPECT_EQ(GameConfig(Json::parse(R"({"salary": -0.0})")).GetJson().dump(), "{\"salary\":-0.0}");
  EXPECT_EQ(GameConfig(Json::parse(R"({"salary": 0.0})")).GetJson().dump(), "{\"salary\":0.0}");
  EXPECT_EQ(GameConfig(Json::parse(R"({"bail": 1, "salary": 2})")).GetJson().dump(), R"({"bail":1,"salary":2})");
  EXPECT_EQ(GameConfig(Json::parse(R"({"salary": 2, "bail": 1})")).GetJson().dump(), R"({"salary":2,"bail":1})");
}

}  // namespace
