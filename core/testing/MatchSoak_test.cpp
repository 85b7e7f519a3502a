// Whole matches of the shipped board and rules, played headless with every
// invariant checked after every event. A failure names its seed and seats,
// so that one match can be replayed alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/DocumentReader.h"
#include "core/testing/HeadlessMatch.h"

// Seats print as their letters in test names and failure messages.
static void PrintTo(Seat seat, std::ostream* out) { *out << (seat == Seat::Computer ? "Computer" : "Human"); }

namespace {

struct SoakOptions {
  std::int32_t matches = 100;
  std::uint32_t seed = 1;
  std::vector<Seat> seats;
  std::int32_t turnCap = 150;
  unsigned threads = 4;
  // Rule values that replace the shipped ones.
  DocumentReader::Json ruleChanges = DocumentReader::Json::object();
};

struct SoakReport {
  std::int32_t ended = 0;
  std::vector<std::string> failures;
};

std::string Describe(const std::vector<Seat>& seats) {
  std::string text;
  for (Seat seat : seats) text += seat == Seat::Computer ? 'C' : 'H';
  return text;
}

DocumentReader::Json Shipped(const std::string& name) {
  return DocumentReader::ParseFile(name, std::string(RONDA_ASSETS_DIR) + "/Board/" + name);
}

// Plays options.matches matches with seeds seed, seed + 1, ... spread over
// threads (the match events are per thread).
SoakReport Soak(const SoakOptions& options) {
  const DocumentReader::Json board = Shipped("Board.json");
  DocumentReader::Json rules = Shipped("GameConfig.json");
  for (const auto& [key, value] : options.ruleChanges.items()) rules[key] = value;
  const unsigned threads = std::max(1u, std::min<unsigned>(options.threads, static_cast<unsigned>(options.matches)));
  std::vector<SoakReport> reports(threads);
  std::vector<std::thread> workers;
  for (unsigned worker = 0; worker < threads; ++worker) {
    workers.emplace_back([&, worker] {
      for (auto match = static_cast<std::int32_t>(worker); match < options.matches; match += static_cast<std::int32_t>(threads)) {
        HeadlessMatchOptions matchOptions;
        matchOptions.seats = options.seats;
        matchOptions.seed = options.seed + static_cast<std::uint32_t>(match);
        matchOptions.turnCap = options.turnCap;
        const HeadlessMatchResult result = HeadlessMatch(board, rules, matchOptions).Play();
        if (result.ended) ++reports[worker].ended;
        if (!result.failure.empty())
          reports[worker].failures.push_back("seed " + std::to_string(matchOptions.seed) + " seats " +
                                             Describe(options.seats) + " turn " + std::to_string(result.turns) + ": " +
                                             result.failure);
      }
    });
  }
  for (auto& worker : workers) worker.join();
  SoakReport total;
  for (const SoakReport& report : reports) {
    total.ended += report.ended;
    total.failures.insert(total.failures.end(), report.failures.begin(), report.failures.end());
  }
  return total;
}

class MatchSoakTest : public ::testing::TestWithParam<std::vector<Seat>> {};

TEST_P(MatchSoakTest, WholeMatchesKeepEveryInvariant) {
  const SoakReport report = Soak({.matches = 250, .seed = 1000, .seats = GetParam()});
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  // Some matches must reach their end, or the soak never sees a bankruptcy play out.
  EXPECT_GT(report.ended, 0) << "no match of " << Describe(GetParam()) << " ended within the turn cap";
}

struct RuleVariant {
  const char* name;
  const char* changes;
};

void PrintTo(const RuleVariant& variant, std::ostream* out) { *out << variant.name << " " << variant.changes; }

class RuleVariantSoakTest : public ::testing::TestWithParam<RuleVariant> {};

// Mixed seats under rule values the shipped rules leave off.
TEST_P(RuleVariantSoakTest, WholeMatchesKeepEveryInvariant) {
  const SoakReport report = Soak({.matches = 100,
                                  .seed = 5000,
                                  .seats = {Seat::Human, Seat::Computer, Seat::Computer, Seat::Computer},
                                  .ruleChanges = DocumentReader::Json::parse(GetParam().changes)});
  for (const std::string& failure : report.failures) ADD_FAILURE() << GetParam().name << ": " << failure;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RuleVariantSoakTest,
    ::testing::Values(RuleVariant{"AutomaticAuctionEveryLap", R"({"useAutoAuction": true, "autoAuctionTurns": 1})"},
                      RuleVariant{"JailOnFirstDouble", R"({"maxTurnsOfDoubleDice": 0})"},
                      RuleVariant{"FixedFreeParkingAndTaxOnCash",
                                  R"({"freeParkingEffect": 3, "freeParkingTaxAmount": -50000, "taxesMode": 2})"},
                      RuleVariant{"NoBonuses", R"({"freeBuilding": false, "oneTimeHalfPay": false, "trickDice": false})"}),
    [](const auto& info) { return std::string(info.param.name); });

using enum Seat;
INSTANTIATE_TEST_SUITE_P(Seats, MatchSoakTest,
                         ::testing::Values(std::vector<Seat>{Computer, Computer}, std::vector<Seat>{Computer, Computer, Computer},
                                           std::vector<Seat>{Computer, Computer, Computer, Computer},
                                           std::vector<Seat>{Human, Computer}, std::vector<Seat>{Human, Computer, Computer},
                                           std::vector<Seat>{Human, Human, Computer, Computer},
                                           std::vector<Seat>{Human, Human, Human}),
                         [](const auto& info) { return Describe(info.param); });

}  // namespace
