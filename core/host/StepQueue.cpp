/*
 * Alternates two lists between filling and running; work whose due word matches its clock runs at
 * once, and the rest goes through Settle.
 */
#include "core/host/StepQueue.h"

#include <memory>
#include <utility>

#include "core/Game.h"

bool StepQueue::RunFrame(const Game& match) {
    FrameList<Work>& frame = *pending;
    if (frame.Empty()) return false;
    // Swapped before anything runs, so work added by a running step lands in the other list.
    pending = running;
    running = &frame;
    frame.ConsumeEach([this, &match](Work& work) {
        if (RunsNow(work))
            work.step.action.RunOnce();
        else
            Settle(work, match);
    });
    return true;
}

void StepQueue::Settle(Work& work, const Game& match) {
    // Must precede Expired(): a NoAuction hold sits in the due word as -2, which would read as
    // expired.
    const Hold hold = Release(work);
    if (work.step.Expired()) {
        std::destroy_at(&work);
    } else if (Waits(hold, match)) {
        HostStep held = std::move(work.step);
        std::destroy_at(&work);
        // NextFrame turns into None, so it delays only once; NoAuction is kept and tested again
        // next frame.
        pending->Emplace(hold == Hold::NextFrame ? Hold::None : hold, std::move(held));
    } else {
        work.step.action.RunOnce();
    }
}

bool StepQueue::Waits(Hold hold, const Game& match) {
    return hold == Hold::NextFrame || match.GetActualAuction() != nullptr; // the auction board is still open
}

void StepQueue::Clear() {
    lists[0].Clear();
    lists[1].Clear();
}
