// Whole matches of computer players played through the match screen, two to
// four seats, several seeds and the rule variants of the rules engine's soak,
// each to the end-of-match dialog with the match's invariants checked after
// every event, and more seeds played for their first turns; and whole
// matches of a person who plays by clicks alone against them. Slow in a
// sanitizer build: the test script runs it in an optimized build, not ctest.
#include "core/Game.h"
#include "core/testing/Soak.h"
#include "scenes/testing/ClickingHuman.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes {
namespace {

// Far longer than any whole match seen (under 3,000 game seconds for four seats).
constexpr double kWholeMatchSeconds = 30000;
constexpr double kFirstTurnsSeconds = 3000;
constexpr std::int32_t kFirstTurns = 12;

struct Line {
    int seats;
    std::uint32_t seed;
    // A rule variant of the rules engine's soak; the shipped rules when empty.
    std::string variant;
};

std::string NameOf(const testing::TestParamInfo<Line>& info) {
    return std::to_string(info.param.seats) + "SeatsSeed" + std::to_string(info.param.seed) +
           (info.param.variant.empty() ? std::string("ShippedRules") : info.param.variant);
}

MatchScreenOptions OptionsOf(const Line& line) {
    nlohmann::ordered_json rules = MatchScreenHost::ShippedRules();
    if (!line.variant.empty()) rules.update(Soak::RuleVariant(line.variant));
    return {.seats = std::vector<Seat>(static_cast<std::size_t>(line.seats), Seat::Computer),
            .seed = line.seed,
            .rules = rules};
}

std::vector<Line> WholeMatchLines() {
    std::vector<Line> lines;
    for (int seats = 2; seats <= 4; ++seats)
        for (std::uint32_t seed = 1; seed <= 2; ++seed) lines.push_back({seats, seed, ""});
    for (const SoakRuleVariant& variant : Soak::RuleVariants())
        for (int seats = 3; seats <= 4; ++seats) lines.push_back({seats, 3, variant.name});
    return lines;
}

std::vector<Line> FirstTurnsLines() {
    std::vector<Line> lines;
    for (std::uint32_t seed = 10; seed < 20; ++seed) lines.push_back({2 + static_cast<int>(seed % 3), seed, ""});
    return lines;
}

class WholeMatch : public testing::TestWithParam<Line> {};

TEST_P(WholeMatch, IsPlayedToTheEndOfMatchDialogWithEveryInvariantHolding) {
    MatchScreenHost screen(OptionsOf(GetParam()));
    screen.Open();
    ASSERT_TRUE(screen.RunUntil([&] { return screen.EndOfMatchShown(); }, kWholeMatchSeconds));
    EXPECT_EQ(screen.GetGame().GetLostPlayers().size(), static_cast<std::size_t>(GetParam().seats - 1));
}

INSTANTIATE_TEST_SUITE_P(ComputerSeats, WholeMatch, testing::ValuesIn(WholeMatchLines()), NameOf);

class FirstTurns : public testing::TestWithParam<Line> {};

TEST_P(FirstTurns, ArePlayedWithoutAStall) {
    MatchScreenHost screen(OptionsOf(GetParam()));
    screen.Open();
    EXPECT_TRUE(screen.RunUntil(
        [&] { return screen.Screen().GetProtocol().TurnsPlayed() >= kFirstTurns || screen.EndOfMatchShown(); },
        kFirstTurnsSeconds));
}

INSTANTIATE_TEST_SUITE_P(ComputerSeats, FirstTurns, testing::ValuesIn(FirstTurnsLines()), NameOf);

// A person in the first seat who plays by pressing buttons, against one to
// three computer players.
class WholeMatchWithAPerson : public testing::TestWithParam<Line> {};

TEST_P(WholeMatchWithAPerson, IsPlayedByClicksAloneToTheEndOfMatchDialog) {
    MatchScreenOptions options = OptionsOf(GetParam());
    options.seats.front() = Seat::Human;
    MatchScreenHost screen(options);
    screen.Open();
    ClickingHuman person(screen);
    ASSERT_TRUE(person.PlayUntil([&] { return screen.EndOfMatchShown(); }, kWholeMatchSeconds));
    EXPECT_EQ(screen.GetGame().GetLostPlayers().size(), static_cast<std::size_t>(GetParam().seats - 1));
}

INSTANTIATE_TEST_SUITE_P(PersonAndComputers, WholeMatchWithAPerson,
                         testing::Values(Line{2, 1, ""}, Line{3, 2, ""}, Line{4, 3, ""}), NameOf);

} // namespace
} // namespace scenes
