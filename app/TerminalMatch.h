// Plays one whole match of computer seats in the terminal over the host
// protocol: seeded dice and roulette, frames run one after another, and each
// event of the match printed as one text line; the last line names the
// winner. A stalled match or a breach of the protocol is printed and ends it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/ConnectionBag.h"
#include "core/GameHost.h"
#include "core/host/HostFrontEnd.h"
#include "core/host/HostProtocol.h"
#include "core/host/StepQueue.h"

class Game;

namespace app {

class TerminalMatch : private GameHost, private HostFrontEnd {
public:
    TerminalMatch(std::ostream& out, std::uint32_t seed);
    ~TerminalMatch() override;

    // Plays the board with the rules and the given seat names until one player
    // is left or `maxTurns` turns were played; returns the winner's name (the
    // richest player when the turn limit ends the match).
    std::string Play(nlohmann::ordered_json board, nlohmann::ordered_json rules, const std::vector<std::string>& seats,
                     int maxTurns);

private:
    // GameHost
    int MinDice() const override { return 2; }
    int MaxDice() const override { return 12; }
    void DelayedMethod(StepAction action) override { queue.Add(std::move(action)); }
    bool HoldsMatch() const override { return game != nullptr; }

    // HostFrontEnd: random faces and sectors, the lowest stake, every card accepted.
    void Schedule(Pace pace, HostStep step) override { queue.Add(pace, std::move(step)); }
    void RollDice(Player& player) override;
    std::int32_t RouletteStake(Player& player, std::int32_t lowest, std::int32_t highest) override;
    void SpinRoulette(Player& player) override;
    void ShowCard(Player& drawer, Card& card) override;
    void CashMovedUnannounced(Player& player, std::int32_t delta) override;
    void Fault(std::string message) override;

    void Print();
    // Runs frames until the match ends, `maxTurns` turns were played or it broke.
    void RunFrames(int maxTurns);
    std::string Money(std::int32_t amount) const;

    std::ostream& out;
    std::mt19937 random;
    StepQueue queue;
    HostProtocol protocol;
    std::unique_ptr<Game> game;
    base::ConnectionBag printing;
    bool broken = false;
};

} // namespace app
