// Whole matches of the shipped board and rules, played headless with every
// invariant checked after every event. A failure names its seed, seats and
// rules, so that one match can be replayed alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/testing/Soak.h"

// Seats and rule variants print by name in failure messages.
static void PrintTo(Seat seat, std::ostream* out) { *out << (seat == Seat::Computer ? "Computer" : "Human"); }
static void PrintTo(const SoakRuleVariant& variant, std::ostream* out) { *out << variant.name << " " << variant.changes; }

namespace {

class MatchSoakTest : public ::testing::TestWithParam<std::vector<Seat>> {};

TEST_P(MatchSoakTest, WholeMatchesKeepEveryInvariant) {
  const SoakReport report = Soak({.matches = 250, .seed = 1000, .seats = GetParam()}).Run();
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  // Some matches must reach their end, or the soak never sees a bankruptcy play out.
  EXPECT_GT(report.ended, 0) << "no match of " << Soak::Describe(GetParam()) << " ended within the turn cap";
}

class RuleVariantSoakTest : public ::testing::TestWithParam<SoakRuleVariant> {};

// Mixed seats under rule values the shipped rules leave off.
TEST_P(RuleVariantSoakTest, WholeMatchesKeepEveryInvariant) {
  const SoakReport report = Soak({.matches = 100,
                                  .seed = 5000,
                                  .seats = {Seat::Human, Seat::Computer, Seat::Computer, Seat::Computer},
                                  .rules = nlohmann::ordered_json::parse(GetParam().changes)})
                                .Run();
  for (const std::string& failure : report.failures) ADD_FAILURE() << GetParam().name << ": " << failure;
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleVariantSoakTest,
                         ::testing::ValuesIn(Soak::RuleVariants().begin(), Soak::RuleVariants().end()),
                         [](const auto& info) { return std::string(info.param.name); });

using enum Seat;
INSTANTIATE_TEST_SUITE_P(Seats, MatchSoakTest,
                         ::testing::Values(std::vector<Seat>{Computer, Computer}, std::vector<Seat>{Computer, Computer, Computer},
                                           std::vector<Seat>{Computer, Computer, Computer, Computer},
                                           std::vector<Seat>{Human, Computer}, std::vector<Seat>{Human, Computer, Computer},
                                           std::vector<Seat>{Human, Human, Computer, Computer},
                                           std::vector<Seat>{Human, Human, Human}),
                         [](const auto& info) { return Soak::Describe(info.param); });

}  // namespace
