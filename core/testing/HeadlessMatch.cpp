/*
 * Builds a match with its host and optional checker and plays it in counted frames. The
 * constructors end in Watch, and the public play calls end in the private Play, which starts the
 * match once, sets the host's turn bound and runs frames until play stops, the frames run out or
 * nothing is pending. A failure can come from the host, the checker or a stall. The events belong
 * to Game itself and the destructor empties them, so one match should be gone before the next is
 * built.
 */
#include "core/testing/HeadlessMatch.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "core/SeededRandom.h"
#include "core/testing/InvariantChecker.h"

namespace {
// Frames a turn may take at most before the match counts as stuck.
constexpr std::int64_t kFramesPerTurn = 2000;

// The seats of the options, each with the rules' initial cash.
Game::Players Seats(const HeadlessMatchOptions& options, const GameConfig& config) {
  Game::Players players;
  players.reserve(options.seats.size());
  for (std::size_t seat = 0; seat < options.seats.size(); ++seat) {
    const std::string name = "Seat " + std::to_string(seat);
    const auto color = static_cast<std::int32_t>(seat);
    if (options.seats[seat] == Seat::Computer)
      players.push_back(std::make_unique<IAPlayer>(name, config.GetInitialAmountOfCash(), color));
    else
      players.push_back(std::make_unique<Player>(name, config.GetInitialAmountOfCash(), color));
  }
  return players;
}
}  // namespace

// The host's seed is computed modulo 2^32 and never equals the match's own: seed 1 gives
// 2654435762, seed 2 gives 1013904227. Dice and match therefore draw from differently seeded
// sources.
HeadlessMatch::HeadlessMatch(const nlohmann::ordered_json& board, const nlohmann::ordered_json& rules,
                             const HeadlessMatchOptions& options)
    : host(options.seed * 2654435761u + 1), turnCap(options.turnCap) {
  GameConfig config(rules);
  // Must come before the config is moved into the game, because the seats read their initial cash
  // from it.
  Game::Players players = Seats(options, config);
  game = std::make_unique<Game>(std::move(players), board, std::move(config), host, std::make_unique<SeededRandom>(options.seed));
  Watch(options.checkInvariants);
}

HeadlessMatch::HeadlessMatch(std::shared_ptr<const nlohmann::ordered_json> board, const nlohmann::ordered_json& rules,
                             const HeadlessMatchOptions& options)
    : host(options.seed * 2654435761u + 1), turnCap(options.turnCap) {
  GameConfig config(rules);
  Game::Players players = Seats(options, config);
  game = std::make_unique<Game>(std::move(players), std::move(board), std::move(config), host,
                                std::make_unique<SeededRandom>(options.seed));
  Watch(options.checkInvariants);
}

HeadlessMatch::HeadlessMatch(const nlohmann::ordered_json& saved, const HeadlessMatchOptions& options)
    : host(options.seed * 2654435761u + 1), turnCap(options.turnCap), restored(true) {
  game = std::make_unique<Game>(saved, host, std::make_unique<SeededRandom>(options.seed));
  Watch(options.checkInvariants);
}

void HeadlessMatch::Watch(bool checkInvariants) {
  // The checker is built first, so it copies the opening cash and subscribes before the host can
  // act on an event.
  if (checkInvariants) checker = std::make_unique<InvariantChecker>(*game, host);
  host.Attach(*game);
}

HeadlessMatch::~HeadlessMatch() {
  // The events are emptied first, so each subscription dropped after finds
  // nothing left to search for.
  Game::UnSuscribeEventFromGame();
  host.Detach();
  checker.reset();
}

bool HeadlessMatch::Over() const {
  return host.MatchEnded() || host.TurnsPlayed() >= turnCap || !Failure().empty();
}

const std::string& HeadlessMatch::Failure() const {
  if (!host.Failure().empty()) return host.Failure();
  if (checker != nullptr && checker->Failed()) return checker->Failure();
  return stall;
}

void HeadlessMatch::Begin() {
  if (started) return;
  started = true;
  if (restored)
    game->ResumeGame();
  else
    game->StartGame();
}

void HeadlessMatch::PlayTurns(std::int32_t turns) { Play(turns, kFramesPerTurn * (turns + 1)); }

void HeadlessMatch::PlayFrames(std::int64_t frameCount) { Play(turnCap, frameCount); }

void HeadlessMatch::Play(std::int32_t turns, std::int64_t frameCount) {
  Begin();
  if (!stall.empty()) return;
  // A new bound would set a stopped host playing again, so a failed match gets 0. Otherwise the
  // cap wins: 5 turns played plus 10 asked with a cap of 7 gives 7.
  host.PlayBefore(Failure().empty() ? std::min(host.TurnsPlayed() + turns, turnCap) : 0);
  // One turn more than asked, as play may begin in the middle of one: 3 turns allow 2000 * 4 =
  // 8000 frames.
  const std::int64_t turnBudget = kFramesPerTurn * (std::max(turns, 0) + 1);
  // Running out of the turns' budget is a failure, of `frameCount` not.
  const std::int64_t budget = std::min(frameCount, turnBudget);
  std::int64_t left = budget;
  for (; left > 0 && host.Playing(); --left) {
    if (!host.RunFrame()) {
      // The frame that found nothing to run is not counted.
      frames += budget - left;
      stall = "stalled: nothing is pending while the match waits (turn " + std::to_string(host.TurnsPlayed()) + ")";
      return;
    }
  }
  frames += budget - left;
  // With a cap of 300, PlayFrames(100) has a turn budget of 602000, so using up its 100 frames is
  // no failure.
  if (budget - left == turnBudget)
    stall = "no progress: the turn does not end (turn " + std::to_string(host.TurnsPlayed()) + ")";
}

HeadlessMatchResult HeadlessMatch::Play() {
  PlayTurns(turnCap);
  // Turns and frames are totals of the whole match, including earlier PlayTurns and PlayFrames
  // calls.
  HeadlessMatchResult result;
  result.ended = host.MatchEnded();
  result.turns = host.TurnsPlayed();
  result.frames = frames;
  result.eventsChecked = checker != nullptr ? checker->EventsChecked() : 0;
  result.failure = Failure();
  return result;
}
