// ronda-bench match [--matches N] [--seed S]
//
// Plays N matches of four computer seats on the shipped board and rules,
// headless and without the invariant checker, from a fixed seed, and prints
// one figure per line: player-turns per second, matches per second, mean
// turns per match, the time to write and to restore a saved match taken
// mid-match, that document's size, and the peak memory of the process.
#include "MatchBench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "DocumentError.h"
#include "DocumentReader.h"
#include "Game.h"
#include "HeadlessHost.h"
#include "HeadlessMatch.h"
#include "SeededRandom.h"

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

// Writes (save and print) and restores (parse and rebuild) one mid-match document.
void BenchSavedMatch(const Json& board, const Json& rules, std::uint32_t seed) {
  HeadlessMatch match(board, rules, MatchOptions(seed));
  match.PlayTurns(kSaveAfterTurns);
  std::string text;
  const Clock::time_point writeStart = Clock::now();
  for (int i = 0; i < kSaveRepeats; ++i) text = match.GetGame().SaveGame().dump();
  const double write = Seconds(Clock::now() - writeStart) / kSaveRepeats;

  HeadlessHost host(seed);
  const Clock::time_point restoreStart = Clock::now();
  for (int i = 0; i < kSaveRepeats; ++i)
    Game restored(DocumentReader::Parse("saved match", text), host, std::make_unique<SeededRandom>(seed));
  const double restore = Seconds(Clock::now() - restoreStart) / kSaveRepeats;

  std::printf("saved match write: %.1f us\n", write * 1e6);
  std::printf("saved match restore: %.1f us\n", restore * 1e6);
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
    const std::string boards = std::string(RONDA_ASSETS_DIR) + "/Board/";
    const Json board = DocumentReader::ParseFile("Board.json", boards + "Board.json");
    const Json rules = DocumentReader::ParseFile("GameConfig.json", boards + "GameConfig.json");

    std::int64_t turns = 0;
    int ended = 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < options.matches; ++i) {
      const HeadlessMatchResult result = HeadlessMatch(board, rules, MatchOptions(options.seed + static_cast<std::uint32_t>(i))).Play();
      if (!result.failure.empty()) {
        std::fprintf(stderr, "match with seed %u broke: %s\n", options.seed + static_cast<std::uint32_t>(i), result.failure.c_str());
        return 1;
      }
      turns += result.turns;
      ended += result.ended ? 1 : 0;
    }
    const double elapsed = Seconds(Clock::now() - start);

    std::printf("player-turns per second: %.0f\n", static_cast<double>(turns) / elapsed);
    std::printf("matches per second: %.1f\n", options.matches / elapsed);
    std::printf("mean turns per match: %.1f (%d of %d ended, the rest stopped at %d turns)\n",
                static_cast<double>(turns) / options.matches, ended, options.matches, kTurnCap);
    BenchSavedMatch(board, rules, options.seed);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %ld KiB\n", usage.ru_maxrss);
  } catch (const DocumentError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
