// ronda-bench match [--matches N] [--seed S]
//
// Plays N matches of four computer seats on the shipped board and rules,
// headless and without the invariant checker, from a fixed seed (the board is
// parsed once and shared by every match), and prints one figure per line:
// player-turns per second, matches per second, mean turns per match, heap
// allocations per player-turn (all in, and those made while the matches
// played, their building left out), the time to write and to restore a saved
// match taken mid-match, that document's size, and the peak memory of the
// process.
#include "bench/MatchBench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ShippedDocuments.h"
#include "bench/AllocationCount.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/SeededRandom.h"
#include "core/testing/HeadlessHost.h"
#include "core/testing/HeadlessMatch.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = DocumentReader::Json;

constexpr std::int32_t kTurnCap = 2000;     // a match still running then is stopped
constexpr std::int32_t kSaveAfterTurns = 60;  // where the saved match is taken
constexpr int kSaveRepeats = 200;

struct Options {
  int matches = 200;
  std::uint32_t seed = 1;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--matches") == 0 && hasValue)
      options.matches = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && hasValue)
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else
      return false;
  }
  return options.matches > 0;
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

HeadlessMatchOptions MatchOptions(std::uint32_t seed) {
  HeadlessMatchOptions options;
  options.seats = {Seat::Computer, Seat::Computer, Seat::Computer, Seat::Computer};
  options.seed = seed;
  options.turnCap = kTurnCap;
  options.checkInvariants = false;
  return options;
}

// Writes a saved match taken mid-match (SaveGame, then printing it as the
// options pop-up stores it) and restores it (parsing, then the restoring
// constructor), each timed on its own.
void BenchSavedMatch(const Json& board, const Json& rules, std::uint32_t seed) {
  HeadlessMatch match(board, rules, MatchOptions(seed));
  match.PlayTurns(kSaveAfterTurns);
  auto average = [](Clock::time_point start) { return Seconds(Clock::now() - start) / kSaveRepeats * 1e6; };

  Clock::time_point start = Clock::now();
  for (int i = 0; i < kSaveRepeats; ++i) match.GetGame().SaveGame();
  const double save = average(start);
  std::string text;
  start = Clock::now();
  for (int i = 0; i < kSaveRepeats; ++i) text = match.GetGame().SaveGame().dump();
  const double write = average(start);

  Json document;
  start = Clock::now();
  for (int i = 0; i < kSaveRepeats; ++i) document = DocumentReader::Parse("saved match", text);
  const double parse = average(start);
  HeadlessHost host(seed);
  start = Clock::now();
  for (int i = 0; i < kSaveRepeats; ++i) Game restored(Json(document), host, std::make_unique<SeededRandom>(seed));
  const double rebuild = average(start);

  std::printf("saved match write: %.1f us (SaveGame %.1f us, then printing)\n", write, save);
  std::printf("saved match restore: %.1f us (parsing %.1f us, restoring constructor %.1f us with a copy of the document)\n",
              parse + rebuild, parse, rebuild);
  std::printf("save + restore of the document itself: %.1f us\n", save + rebuild);
  std::printf("saved match size: %zu bytes\n", text.size());
}

}  // namespace

int RunMatchBench(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: ronda-bench match [--matches N] [--seed S]\n");
    return 2;
  }
  try {
    const app::ShippedDocuments documents = app::ShippedDocuments::Default();
    const auto board = std::make_shared<const Json>(documents.Load(app::ShippedDocuments::kBoard));
    const Json rules = documents.Load(app::ShippedDocuments::kRules);

    std::int64_t turns = 0;
    std::int64_t playAllocations = 0;
    int ended = 0;
    const std::int64_t allocationsBefore = AllocationsSoFar();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < options.matches; ++i) {
      HeadlessMatch match(board, rules, MatchOptions(options.seed + static_cast<std::uint32_t>(i)));
      const std::int64_t built = AllocationsSoFar();
      const HeadlessMatchResult result = match.Play();
      playAllocations += AllocationsSoFar() - built;
      if (!result.failure.empty()) {
        std::fprintf(stderr, "match with seed %u broke: %s\n", options.seed + static_cast<std::uint32_t>(i), result.failure.c_str());
        return 1;
      }
      turns += result.turns;
      ended += result.ended ? 1 : 0;
    }
    const double elapsed = Seconds(Clock::now() - start);
    const std::int64_t allocations = AllocationsSoFar() - allocationsBefore;

    std::printf("player-turns per second: %.0f\n", static_cast<double>(turns) / elapsed);
    std::printf("matches per second: %.1f\n", options.matches / elapsed);
    std::printf("mean turns per match: %.1f (%d of %d ended, the rest stopped at %d turns)\n",
                static_cast<double>(turns) / options.matches, ended, options.matches, kTurnCap);
    std::printf("allocations per player-turn: %.2f (%.2f while playing)\n", static_cast<double>(allocations) / turns,
                static_cast<double>(playAllocations) / turns);
    BenchSavedMatch(*board, rules, options.seed);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %ld KiB\n", usage.ru_maxrss);
  } catch (const std::runtime_error& error) {  // a shipped document missing or broken
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
