// One step of the host protocol that a host runs when its pace allows: a
// hand-back to the rules engine, a computer player's request carried out, or
// the engine's own end-of-frame work. A step made for a turn expires once that
// turn has passed or the match has ended, and then does nothing.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/host/StepAction.h"

class HostStep {
public:
    // How far a match has gone: the turns ended so far and whether it is
    // over (0 or 1), one word that a step reads whole.
    struct Clock {
        std::int32_t turnsPlayed = 0;
        std::int32_t matchEnded = 0;
    };

    // A step that never expires.
    template <typename Action>
        requires(!std::same_as<std::remove_cvref_t<Action>, HostStep>)
    explicit HostStep(Action&& action) : HostStep(std::forward<Action>(action), kNeverEnding) {}
    // A step for the turn the clock shows now.
    template <typename Action>
    HostStep(Action&& action, const Clock& clock)
        : clock(&clock), due{clock.turnsPlayed, 0}, action(std::forward<Action>(action)) {}

    bool Expired() const { return Word(*clock) != Word(due); }

    // Runs the step unless it has expired.
    void operator()() {
        if (!Expired()) action();
    }

private:
    friend class StepQueue; // runs an unexpired step once, in place

    // The clock of the steps that never expire: its turn never passes.
    static const Clock kNeverEnding;

    static_assert(std::has_unique_object_representations_v<Clock>);
    static std::uint64_t Word(const Clock& clock) { return std::bit_cast<std::uint64_t>(clock); }

    // The action comes last: moving a step copies the rest first.
    const Clock* clock;
    Clock due; // what the clock shows while the step is due
    StepAction action;
};

inline const HostStep::Clock HostStep::kNeverEnding{};
