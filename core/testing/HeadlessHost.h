// A host for a match without any screen, for tests and the bench: a thin
// driver over the host protocol that runs the match frame by frame. It
// accepts dice sums of 2 to 12, runs deferred work and the protocol's steps
// at the end of each frame (work queued meanwhile waits for the next frame),
// throws seeded dice, spins the roulette at a random stake, answers the card
// notices, and plays the human seats with a ScriptedHuman. Nothing else the
// match screen would hand out (the start-with-properties deal) is given.
//
// Attach the host before anything else subscribes to the match, except what
// watches it (an invariant checker): the scripted humans, then the protocol,
// the computer players and the match's jail check (the match screen's order).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/GameHost.h"
#include "core/SeededRandom.h"
#include "core/host/HostFrontEnd.h"
#include "core/host/HostProtocol.h"
#include "core/host/StepQueue.h"

class Game;
class Player;
class ScriptedHuman;

class HeadlessHost : public HostFrontEnd, public GameHost {
public:
    // `seed` drives the dice, the roulette and the human seats' choices.
    explicit HeadlessHost(std::uint32_t seed);
    ~HeadlessHost() override;

    // GameHost
    int MinDice() const override { return 2; }
    int MaxDice() const override { return 12; }
    using GameHost::DelayedMethod;
    void DelayedMethod(StepAction action) override { queue.Add(std::move(action)); }
    bool HoldsMatch() const override { return protocol.Attached(); }

    // HostFrontEnd
    void Schedule(Pace pace, HostStep step) override { queue.Add(pace, std::move(step)); }
    // Throws two random faces for the player.
    void RollDice(Player& player) override;
    std::int32_t RouletteStake(Player& player, std::int32_t lowest, std::int32_t highest) override;
    void SpinRoulette(Player& player) override;
    // A person draws another card instead of paying half of the time.
    void ShowCard(Player& drawer, Card& card) override;
    void CashMovedUnannounced(Player& player, std::int32_t delta) override;
    void Fault(std::string message) override;

    // Subscribes the scripted humans, then the protocol (which subscribes the
    // computer seats and the jail check). The host must outlive the match's play.
    void Attach(Game& match);
    // Drops every subscription and the queued work.
    void Detach();

    // Runs the work queued before this frame's end; false when there was
    // none. Only while attached.
    bool RunFrame();
    bool HasPendingWork() const { return !queue.Empty(); }

    bool MatchEnded() const { return protocol.MatchEnded(); }
    // Turns ended so far (each EndTurn that passed the turn).
    std::int32_t TurnsPlayed() const { return protocol.TurnsPlayed(); }
    // The first protocol breach the host met (empty while none).
    const std::string& Failure() const { return failure; }

    // Play goes on while fewer than `turns` turns ended, the match runs and
    // neither a fault nor StopPlaying() came since.
    void PlayBefore(std::int32_t turns) { turnBound = static_cast<std::uint32_t>(std::max(turns, 0)); }
    bool Playing() const { return protocol.Progress() < turnBound; }
    void StopPlaying() { turnBound = 0; }

    // Cash moved by the protocol or the host through operations that announce
    // no change of their own: the half payment, the free building, the payers
    // of a from-players card.
    base::Event<Player&, std::int32_t> onUnreportedCashChange;

    // For the scripted human seats.
    Game& GetGame() const { return protocol.GetGame(); }
    HostProtocol& GetProtocol() { return protocol; }
    SeededRandom& Random() { return random; }
    // Runs `operation`, then reports each listed player's cash change as unreported.
    void MoveCashSilently(const std::vector<Player*>& players, const std::function<void()>& operation);
    // Queues a person's decision for this turn's next frame end; it is
    // dropped if the turn has passed by then.
    void HandBack(std::function<void()> action) { protocol.Later(Pace::Shown, std::move(action)); }

private:
    SeededRandom random;
    StepQueue queue;
    HostProtocol protocol;
    std::unique_ptr<ScriptedHuman> humans;
    std::string failure;
    std::uint64_t turnBound = 0; // Playing() while the protocol's progress is below
};
