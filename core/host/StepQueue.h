// The end-of-frame work of a host that runs its frames itself (no screen):
// the engine's deferred work and the protocol's steps run at the end of the
// frame in which they were queued, in order, and work queued while a frame
// runs waits for the next. A step that has expired is dropped; one paced
// behind the auction board waits, frame after frame, until no auction runs;
// the bidding of an auction opens one frame after its board.
#pragma once

#include <cstdint>
#include <utility>

#include "core/host/FrameList.h"
#include "core/host/HostFrontEnd.h"
#include "core/host/HostStep.h"
#include "core/host/StepAction.h"

class Game;

class StepQueue {
public:
    StepQueue() = default;
    StepQueue(const StepQueue&) = delete;
    StepQueue& operator=(const StepQueue&) = delete;

    // The engine's end-of-frame work (GameHost::DelayedMethod), the callable
    // built in place.
    template <typename Action>
    void Add(Action&& action) {
        pending->Emplace(Hold::None, std::forward<Action>(action));
    }
    // A step of the protocol (HostFrontEnd::Schedule).
    void Add(HostFrontEnd::Pace pace, HostStep&& step) { pending->Emplace(HoldFor(pace), std::move(step)); }
    // The same for the turn `clock` shows now, built in place (HostProtocol::Later).
    template <typename Action>
    void Add(HostFrontEnd::Pace pace, Action&& action, const HostStep::Clock& clock) {
        pending->Emplace(HoldFor(pace), std::forward<Action>(action), clock);
    }

    // Runs the work queued before this frame's end for `match`; false when
    // there was none.
    bool RunFrame(const Game& match);
    bool Empty() const { return pending->Empty(); }
    // Whether the next Add needs no new room: a caller can keep its other
    // paths out of line.
    bool HasRoom() const { return pending->HasRoom(); }
    void Clear();

private:
    // What a step waits for before it runs.
    enum class Hold : std::uint8_t {
        None,
        NextFrame, // then runs
        NoAuction, // frame after frame, while an auction runs
    };
    static Hold HoldFor(HostFrontEnd::Pace pace) {
        switch (pace) {
        case HostFrontEnd::Pace::AuctionBoard: return Hold::NextFrame;
        case HostFrontEnd::Pace::NoAuction: return Hold::NoAuction;
        default: return Hold::None;
        }
    }
    // A queued step. Its due word carries its hold, negated, where the clock
    // carries the match's end (0 or 1), so that a held step never reads as
    // due, also once the match has ended: one compare tells a step to run now.
    struct Work {
        template <typename... Step>
        explicit Work(Hold hold, Step&&... step) : step(std::forward<Step>(step)...) {
            this->step.due.matchEnded = -static_cast<std::int32_t>(hold);
        }

        HostStep step;
    };
    static bool RunsNow(const Work& work) { return HostStep::Word(*work.step.clock) == HostStep::Word(work.step.due); }
    // Takes the hold off a step's due word.
    static Hold Release(Work& work) { return static_cast<Hold>(-std::exchange(work.step.due.matchEnded, 0)); }
    // A step that has expired or is held: dropped, queued for the next
    // frame or run; destroyed in any case. Out of line: it is rare.
    [[gnu::noinline]] void Settle(Work& work, const Game& match);
    // Whether a step held so waits another frame (one held for one frame
    // waits this once).
    static bool Waits(Hold hold, const Game& match);

    FrameList<Work> lists[2];
    FrameList<Work>* pending = &lists[0];
    FrameList<Work>* running = &lists[1]; // the frame being run
};
