// Whole seeded matches played alike from build to build: each case's
// transcripts (every event with the cash, tiles and pots after it, and the
// engine's log lines) hash to the fingerprint written here. A change that
// alters play or what a listener sees changes a fingerprint; one that only
// makes the engine cheaper keeps them all. With RONDA_TRANSCRIPT_DIR set,
// each case's transcripts are written there, for a diff against another build.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/testing/MatchTranscript.h"

namespace {

struct TranscriptCase {
    const char* name;
    std::vector<Seat> seats;
    const char* ruleVariant; // empty: the shipped rules
    std::uint32_t seed;
    std::uint64_t digest;
};

void PrintTo(const TranscriptCase& transcriptCase, std::ostream* out) { *out << transcriptCase.name; }

// Every match of the case, its transcripts in seed order.
std::string Transcripts(const TranscriptCase& transcriptCase) {
    const std::string variant = transcriptCase.ruleVariant;
    std::mutex mutex;
    std::map<std::uint32_t, std::string> bySeed;
    const SoakReport report =
        Soak({.matches = 30,
              .seed = transcriptCase.seed,
              .seats = transcriptCase.seats,
              .rules = variant.empty() ? nlohmann::ordered_json::object() : Soak::RuleVariant(variant),
              .turnCap = 400})
            .Run([&](const SoakMatch& match) {
                const MatchTranscript transcript(match);
                const std::lock_guard lock(mutex);
                bySeed[match.options.seed] = transcript.Text();
                return transcript.Result();
            });
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    std::string all;
    for (const auto& [seed, text] : bySeed) all += "match " + std::to_string(seed) + '\n' + text;
    return all;
}

class MatchTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(MatchTranscriptTest, PlaysAsBefore) {
    const std::string text = Transcripts(GetParam());
    if (const char* directory = std::getenv("RONDA_TRANSCRIPT_DIR"))
        std::ofstream(std::string(directory) + "/" + GetParam().name + ".txt") << text;
    EXPECT_EQ(MatchTranscript::Digest(text), GetParam().digest) << "transcripts of " << text.size() << " bytes";
}

using enum Seat;
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchTranscriptTest,
    ::testing::Values(
        TranscriptCase{"FourComputers", {Computer, Computer, Computer, Computer}, "", 100, 8910251323781021307ull},
        TranscriptCase{"TwoComputers", {Computer, Computer}, "", 200, 7439174420172473947ull},
        TranscriptCase{"PersonAndComputers", {Human, Computer, Computer}, "", 300, 5765742724163271924ull},
        TranscriptCase{"TwoPeopleTwoComputers", {Human, Human, Computer, Computer}, "", 400, 1056470982047880667ull},
        TranscriptCase{"AutomaticAuctions",
                       {Human, Computer, Computer, Computer},
                       "AutomaticAuctionEveryLap",
                       500,
                       4152370075104798022ull},
        TranscriptCase{
            "JailOnFirstDouble", {Computer, Computer, Computer}, "JailOnFirstDouble", 600, 6698483055208405040ull},
        TranscriptCase{"FixedParkingTaxOnCash",
                       {Human, Computer, Computer, Computer},
                       "FixedFreeParkingAndTaxOnCash",
                       700,
                       1110669420769661861ull},
        TranscriptCase{"NoBonuses", {Human, Computer, Computer}, "NoBonuses", 800, 9040474893247867265ull}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
