// One step of the host protocol that a host runs when its pace allows: a
// hand-back to the rules engine, a computer player's request carried out, or
// the engine's own end-of-frame work. A step made for a turn expires once that
// turn has passed or the match has ended, and then does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

class HostStep {
public:
    // How far a match has gone: the turns ended so far and whether it is over.
    struct Clock {
        std::int32_t turnsPlayed = 0;
        bool matchEnded = false;
    };

    // A step that never expires.
    explicit HostStep(std::function<void()> action) : action(std::move(action)) {}
    // A step for the turn the clock shows now.
    HostStep(std::function<void()> action, const Clock& clock)
        : action(std::move(action)), clock(&clock), turn(clock.turnsPlayed) {}

    bool Expired() const { return clock != nullptr && (turn != clock->turnsPlayed || clock->matchEnded); }

    // Runs the step unless it has expired.
    void operator()() {
        if (!Expired()) action();
    }

private:
    std::function<void()> action;
    const Clock* clock = nullptr;
    std::int32_t turn = 0;
};
