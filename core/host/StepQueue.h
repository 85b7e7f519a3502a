// The end-of-frame work of a host that runs its frames itself (no screen):
// the engine's deferred work and the protocol's steps run at the end of the
// frame in which they were queued, in order, and work queued while a frame
// runs waits for the next. A step that has expired is dropped; one paced
// behind the auction board waits, frame after frame, until no auction runs;
// the bidding of an auction opens one frame after its board.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/host/HostFrontEnd.h"
#include "core/host/HostStep.h"
#include "core/host/StepAction.h"

class Game;

class StepQueue {
public:
    // The engine's end-of-frame work (GameHost::DelayedMethod).
    void Add(StepAction&& action) { pending.emplace_back(std::move(action)); }
    // A step of the protocol (HostFrontEnd::Schedule).
    void Add(HostFrontEnd::Pace pace, HostStep&& step) { pending.emplace_back(std::move(step), pace); }

    // Runs the work queued before this frame's end for `match`; false when
    // there was none.
    bool RunFrame(const Game& match);
    bool Empty() const { return pending.empty(); }
    void Clear();

private:
    struct Work {
        explicit Work(StepAction&& action) : step(std::move(action)) {}
        Work(HostStep&& step, HostFrontEnd::Pace pace)
            : step(std::move(step)), pace(pace), framesToWait(pace == HostFrontEnd::Pace::AuctionBoard ? 1 : 0) {}

        HostStep step;
        HostFrontEnd::Pace pace = HostFrontEnd::Pace::Shown;
        std::int32_t framesToWait = 0;
    };
    std::vector<Work> pending;
    std::vector<Work> running; // the frame being run (its capacity is kept)
};
