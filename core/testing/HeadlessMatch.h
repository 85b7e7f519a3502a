// One whole match played headless: the seats built from a list of kinds, the
// match built from the board and rules documents (or restored from a saved
// match, then resumed instead of started) with a seeded random source,
// a HeadlessHost to answer it and, when asked, an InvariantChecker watching
// every event. It plays frame by frame until the match ends, a turn cap is
// reached, or something breaks; a frame with nothing to run while the match
// is not over is a stall.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/testing/HeadlessHost.h"

class Game;
class InvariantChecker;

enum class Seat { Computer, Human };

struct HeadlessMatchOptions {
  std::vector<Seat> seats;
  std::uint32_t seed = 1;
  // Turns after which the match is stopped without a winner.
  std::int32_t turnCap = 300;
  bool checkInvariants = true;
};

struct HeadlessMatchResult {
  bool ended = false;  // fewer than two players were left
  std::int32_t turns = 0;
  std::int64_t frames = 0;
  std::int64_t eventsChecked = 0;
  std::string failure;  // empty when nothing broke
};

class HeadlessMatch {
 public:
  HeadlessMatch(const nlohmann::ordered_json& board, const nlohmann::ordered_json& rules, const HeadlessMatchOptions& options);
  // The same on a board document shared by many matches (each match copies
  // it only when it saves).
  HeadlessMatch(std::shared_ptr<const nlohmann::ordered_json> board, const nlohmann::ordered_json& rules,
                const HeadlessMatchOptions& options);
  // A saved match (options.seats is not used): play resumes it at its saved phase.
  HeadlessMatch(const nlohmann::ordered_json& saved, const HeadlessMatchOptions& options);
  ~HeadlessMatch();
  HeadlessMatch(const HeadlessMatch&) = delete;
  HeadlessMatch& operator=(const HeadlessMatch&) = delete;

  // Plays from where it stands (starting the match first) until `turns`
  // more turns have ended, the match is over or something broke.
  void PlayTurns(std::int32_t turns);
  // The same, stopping after `frames` frames at most (a turn may be left half done).
  void PlayFrames(std::int64_t frames);
  // Plays to the end, the turn cap or the first failure.
  HeadlessMatchResult Play();

  bool Over() const;
  // The first failure (empty while nothing broke).
  const std::string& Failure() const;
  Game& GetGame() const { return *game; }
  HeadlessHost& GetHost() { return host; }

 private:
  HeadlessHost host;
  std::unique_ptr<Game> game;
  std::unique_ptr<InvariantChecker> checker;
  std::int32_t turnCap;
  // Sets the checker (when asked) and the host on the built match.
  void Watch(bool checkInvariants);
  // Starts or resumes the match on the first call.
  void Begin();
  // Plays until `turns` more turns ended or `frames` frames ran.
  void Play(std::int32_t turns, std::int64_t frames);

  std::int64_t frames = 0;
  bool restored = false;
  bool started = false;
  std::string stall;
};
