// One step of the host protocol that a host runs when its pace allows: a
// hand-back to the rules engine, a computer player's request carried out, or
// the engine's own end-of-frame work. A step made for a turn expires once that
// turn has passed or the match has ended, and then does nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/host/StepAction.h"

class HostStep {
public:
    // How far a match has gone: the turns ended so far and whether it is over.
    struct Clock {
        std::int32_t turnsPlayed = 0;
        bool matchEnded = false;
    };

    // A step that never expires.
    template <typename Action>
        requires(!std::same_as<std::remove_cvref_t<Action>, HostStep>)
    explicit HostStep(Action&& action) : action(std::forward<Action>(action)) {}
    // A step for the turn the clock shows now.
    template <typename Action>
    HostStep(Action&& action, const Clock& clock)
        : clock(&clock), turn(clock.turnsPlayed), action(std::forward<Action>(action)) {}

    bool Expired() const { return clock != nullptr && (turn != clock->turnsPlayed || clock->matchEnded); }

    // Runs the step unless it has expired.
    void operator()() {
        if (!Expired()) action();
    }

private:
    // The action comes last: moving a step copies the rest first.
    const Clock* clock = nullptr;
    std::int32_t turn = 0;
    StepAction action;
};
