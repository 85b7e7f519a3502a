// A host that only answers what a match asks of it, for tests that drive the
// match themselves: the application's dice bounds (2 and 12), deferred work
// kept until the test runs it, and a match held unless told otherwise.
#pragma once

#include <utility>
#include <vector>

#include "core/GameHost.h"

class PassiveHost : public GameHost {
public:
    int MinDice() const override { return 2; }
    int MaxDice() const override { return 12; }
    void DelayedMethod(StepAction action) override { deferred.push_back(std::move(action)); }
    bool HoldsMatch() const override { return holdsMatch; }

    // Runs the deferred work in order, and the work it defers, until none is left.
    void RunDeferred();
    // Runs the work deferred so far; work deferred meanwhile waits for the next frame.
    void RunFrame();

    bool holdsMatch = true;
    std::vector<StepAction> deferred;
};
