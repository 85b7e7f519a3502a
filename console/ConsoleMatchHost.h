#pragma once
// The console's side of the host protocol, for a match without a screen: the
// rules engine's end-of-frame work and the protocol's steps wait in one frame
// queue that the console runs at the end of each frame; the dice and the
// roulette are drawn from a random source (a roll goes through the console's
// own throw command); a drawn card is accepted as soon as it is shown. While
// a payment awaits the tester's acknowledgement, the hand-backs paced behind
// what the move raised wait for it.

#include "base/Event.h"
#include "core/GameHost.h"
#include "core/RandomSource.h"
#include "core/host/HostFrontEnd.h"
#include "core/host/HostProtocol.h"
#include "core/host/StepQueue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Game;
class Player;

namespace console {

class ConsoleMatchHost : public GameHost, public HostFrontEnd {
public:
    // Throws the dice for the player on turn (the console's roll command).
    using Roller = std::function<void(Player&)>;

    // `chance` is not owned.
    ConsoleMatchHost(RandomSource& chance, Roller roll);
    ~ConsoleMatchHost() override;
    ConsoleMatchHost(const ConsoleMatchHost&) = delete;
    ConsoleMatchHost& operator=(const ConsoleMatchHost&) = delete;

    // GameHost
    int MinDice() const override;
    int MaxDice() const override;
    void DelayedMethod(StepAction action) override { queue_.Add(std::move(action)); }
    bool HoldsMatch() const override { return protocol_.Attached(); }

    // HostFrontEnd
    void Schedule(Pace pace, HostStep step) override;
    void RollDice(Player& player) override { roll_(player); }
    std::int32_t RouletteStake(Player& player, std::int32_t lowest, std::int32_t highest) override;
    void SpinRoulette(Player& player) override;
    void ShowCard(Player& drawer, Card& card) override;
    void CashMovedUnannounced(Player& player, std::int32_t delta) override { onUnannouncedCash.Raise(player, delta); }
    void Fault(std::string message) override;

    // Subscribes the protocol (then the computer seats and the match's jail check).
    void Attach(Game& match) { protocol_.Attach(match); }
    // Drops the protocol's subscriptions and every waiting step.
    void Detach();
    // Runs the work queued before this frame's end; false when there was none.
    bool RunFrame();
    // Work is queued to run (what waits for the tester is not).
    bool HasPendingWork() const { return !queue_.Empty(); }

    // While held, the steps paced behind what the move raised wait; releasing
    // queues them in order.
    void HoldShown(bool hold);
    // A whole number from `low` to `high`, both included (a die, a sector).
    std::int32_t Draw(std::int32_t low, std::int32_t high);
    // Runs `operation`, then reports each listed player's cash change that
    // no event announced.
    void MoveCashSilently(const std::vector<Player*>& players, const std::function<void()>& operation);

    HostProtocol& GetProtocol() { return protocol_; }
    // The first protocol breach met (empty while none).
    const std::string& Failure() const { return failure_; }

    // Cash moved without an event of the match announcing it.
    base::Event<Player&, std::int32_t> onUnannouncedCash;

private:
    RandomSource& chance_;
    Roller roll_;
    StepQueue queue_;
    HostProtocol protocol_;
    bool holdingShown_ = false;
    std::vector<HostStep> heldShown_;
    std::string failure_;
};

} // namespace console
