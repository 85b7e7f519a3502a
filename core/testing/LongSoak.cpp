// The long soak: more than 100,000 whole matches of the shipped board over
// every line-up of two to four seats (computer players and scripted humans in
// every order) and the shipped rules with each rule variant of the soaks,
// with every invariant checked after every event. test.sh runs it in an
// optimized build with the standard library's assertions on, over every core
// (RONDA_SOAK_THREADS sets another number of threads). A failure line names
// the seed, the seats and the rules that replay its match alone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/testing/Soak.h"

namespace {

// 28 line-ups x 5 rule sets x 720 matches = 100,800 matches.
constexpr std::int32_t kMatchesPerCase = 720;
// Long enough for most matches to play out their bankruptcies to the end.
constexpr std::int32_t kTurnCap = 300;
constexpr std::uint32_t kFirstSeed = 1'000'000;

struct LongSoakCase {
    std::string name;
    std::vector<Seat> seats;
    nlohmann::ordered_json rules;
    std::uint32_t seed;
};

void PrintTo(const LongSoakCase& soakCase, std::ostream* out) { *out << soakCase.name << " " << soakCase.rules.dump(); }

std::vector<std::vector<Seat>> EveryLineUp() {
    std::vector<std::vector<Seat>> lineUps;
    for (std::size_t seats = 2; seats <= 4; ++seats) {
        for (unsigned humans = 0; humans < (1u << seats); ++humans) {
            std::vector<Seat> lineUp;
            for (std::size_t seat = 0; seat < seats; ++seat)
                lineUp.push_back((humans >> seat) & 1u ? Seat::Human : Seat::Computer);
            lineUps.push_back(std::move(lineUp));
        }
    }
    return lineUps;
}

std::vector<LongSoakCase> EveryCase() {
    std::vector<std::pair<std::string, nlohmann::ordered_json>> ruleSets{
        {"ShippedRules", nlohmann::ordered_json::object()}};
    for (const SoakRuleVariant& variant : Soak::RuleVariants())
        ruleSets.emplace_back(variant.name, nlohmann::ordered_json::parse(variant.changes));
    std::vector<LongSoakCase> cases;
    for (const auto& [rulesName, rules] : ruleSets) {
        for (const std::vector<Seat>& seats : EveryLineUp()) {
            const auto seed = kFirstSeed + static_cast<std::uint32_t>(cases.size() * kMatchesPerCase);
            cases.push_back({rulesName + "_" + Soak::Describe(seats), seats, rules, seed});
        }
    }
    return cases;
}

unsigned Threads() {
    if (const char* threads = std::getenv("RONDA_SOAK_THREADS")) return static_cast<unsigned>(std::atoi(threads));
    return std::thread::hardware_concurrency();
}

// The figures of the whole soak, printed once every case has run.
class LongSoakTotals : public ::testing::Environment {
public:
    static void Add(const SoakReport& report) {
        total.matches += report.matches;
        total.ended += report.ended;
        total.turns += report.turns;
        total.eventsChecked += report.eventsChecked;
        failures += static_cast<std::int32_t>(report.failures.size());
    }

    void SetUp() override { start = std::chrono::steady_clock::now(); }
    void TearDown() override {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("long soak: %d matches (%d ended), %lld turns, %lld events checked, %d failing, %.1f s on %u "
                    "threads\n",
                    total.matches, total.ended, static_cast<long long>(total.turns),
                    static_cast<long long>(total.eventsChecked), failures, elapsed.count(), Threads());
    }

private:
    static inline SoakReport total;
    static inline std::int32_t failures = 0;
    std::chrono::steady_clock::time_point start;
};

[[maybe_unused]] ::testing::Environment* const totals = ::testing::AddGlobalTestEnvironment(new LongSoakTotals);

class LongSoakTest : public ::testing::TestWithParam<LongSoakCase> {};

TEST_P(LongSoakTest, WholeMatchesKeepEveryInvariant) {
    const LongSoakCase& soakCase = GetParam();
    const SoakReport report = Soak({.matches = kMatchesPerCase,
                                    .seed = soakCase.seed,
                                    .seats = soakCase.seats,
                                    .rules = soakCase.rules,
                                    .turnCap = kTurnCap,
                                    .threads = Threads()})
                                  .Run();
    LongSoakTotals::Add(report);
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(report.matches, kMatchesPerCase);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongSoakTest, ::testing::ValuesIn(EveryCase()),
                         [](const auto& info) { return info.param.name; });

} // namespace
