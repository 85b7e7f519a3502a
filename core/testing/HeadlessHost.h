// A host for a match without any screen: it answers the rules engine the way
// the match screen does, frame by frame, so that whole matches run in tests
// and in the bench. It accepts dice sums of 2 to 12, runs deferred work at the
// end of each frame (work queued meanwhile waits for the next frame), throws
// seeded dice, carries out every computer-player request and resumes the
// computer player in the phase it was deciding in, runs drawn cards, spins
// the roulette, and hands control back to the engine once per sequence.
// Human seats are played by a ScriptedHuman. Nothing else the match screen
// would hand out (the start-with-properties deal) is given.
//
// Attach the host before anything else subscribes to the match: its handlers,
// then the computer players', then the match's jail check (the match screen's
// order).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/GameHost.h"

class Auction;
class Card;
class Game;
class IAPlayer;
class Player;
class RouletteResultAction;
class ScriptedHuman;

class HeadlessHost : public GameHost {
 public:
  // `seed` drives the dice, the roulette and the human seats' choices.
  explicit HeadlessHost(std::uint32_t seed);
  ~HeadlessHost() override;

  int MinDice() const override { return 2; }
  int MaxDice() const override { return 12; }
  void DelayedMethod(std::function<void()> action) override;
  bool HoldsMatch() const override { return game != nullptr; }

  // Subscribes the host to the match's events, then every computer seat,
  // then the jail check. The host must outlive the match's play.
  void Attach(Game& match);
  // Drops every subscription and the queued work.
  void Detach();

  // Runs the work queued before this frame's end; false when there was none.
  bool RunFrame();
  bool HasPendingWork() const { return !pending.empty(); }

  bool MatchEnded() const { return ended; }
  // Turns ended so far (each EndTurn that passed the turn).
  std::int32_t TurnsPlayed() const { return turnsPlayed; }
  // The first protocol breach the host met (empty while none).
  const std::string& Failure() const { return failure; }

  // Cash the host moved through operations that announce no change of their
  // own: the half payment, the free building, the payers of a from-players card.
  base::Event<Player&, std::int32_t> onUnreportedCashChange;

  // For the scripted human seats.
  Game& GetGame() const { return *game; }
  std::mt19937& Random() { return random; }
  // Throws two random faces for the player.
  void ThrowDice(Player& player);
  // Runs a move (a throw or a card's walk; `move` tells whether it was
  // accepted). A landing that answered with no event of its own (free
  // parking paying out) is handed back here.
  template <typename Move>
  void Walk(Move&& move) {
    const std::int32_t answered = landingsAnswered;
    if (move() && landingsAnswered == answered) HandBackEndBeforeMove();
  }
  // Runs `operation`, then reports each listed player's cash change as unreported.
  void MoveCashSilently(const std::vector<Player*>& players, const std::function<void()>& operation);
  // Queues a hand-back to the engine; it is dropped if the turn has passed by then.
  void HandBack(std::function<void()> action);
  // A hand-back that waits, frame after frame, until no auction is running
  // (the auction board closes before the turn goes on).
  void HandBackAfterAuction(std::function<void()> action);
  // Carries out a bidder's decision for the running auction without nesting:
  // decisions made while one is being carried out wait in line.
  void Bid(std::function<void(Auction&)> decision);
  void Fail(std::string message);

 private:
  void Subscribe();
  void HandBackEndBeforeMove();
  void ResumeComputer(IAPlayer& player);
  void ResumeComputerOnTurn();
  void HandleCard(Player& drawer, Card& card);
  void SpinRoulette(std::shared_ptr<RouletteResultAction> action, std::int32_t stake);
  template <typename... Args, typename Handler>
  void On(base::Event<Args...>& event, Handler handler);

  Game* game = nullptr;
  std::mt19937 random;
  std::unique_ptr<ScriptedHuman> humans;
  // Work for the end of the frame; a hand-back remembers its turn (and may
  // wait for the auction board) so that it is dropped once the turn passed.
  struct Work {
    std::function<void()> action;
    std::int32_t turn = kAnyTurn;
    bool afterAuction = false;
  };
  static constexpr std::int32_t kAnyTurn = -1;
  void Queue(std::function<void()>&& action, std::int32_t turn, bool afterAuction);
  std::vector<Work> pending;
  std::vector<Work> running;  // the frame being run (its capacity is kept)
  std::vector<std::shared_ptr<void>> connections;
  std::deque<std::function<void(Auction&)>> bids;
  bool biddingInProgress = false;
  bool iaJailed = false;
  bool computerThrowPending = false;  // one roll answers every request made meanwhile
  bool ended = false;
  std::int32_t turnsPlayed = 0;
  std::int32_t taxesCharged = 0;
  std::int32_t landingsAnswered = 0;
  std::shared_ptr<RouletteResultAction> roulette;  // the bet being spun
  std::int32_t rouletteAnswers = 0;
  std::string failure;
};
