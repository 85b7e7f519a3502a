#include "core/host/StepQueue.h"

#include <memory>
#include <utility>

#include "core/Game.h"

bool StepQueue::RunFrame(const Game& match) {
    FrameList<Work>& frame = *pending;
    if (frame.Empty()) return false;
    pending = running;
    running = &frame;
    frame.ConsumeEach([this, &match](Work& work) {
        if (work.hold == Hold::None && !work.step.Expired())
            work.step.action.RunOnce();
        else
            Settle(work, match);
    });
    return true;
}

void StepQueue::Settle(Work& work, const Game& match) {
    if (work.step.Expired()) {
        std::destroy_at(&work);
    } else if (Waits(work, match)) {
        Work held = std::move(work);
        std::destroy_at(&work);
        pending->Emplace(std::move(held));
    } else {
        work.step.action.RunOnce();
    }
}

bool StepQueue::Waits(Work& work, const Game& match) {
    if (work.hold == Hold::NextFrame) {
        work.hold = Hold::None;
        return true;
    }
    return match.GetActualAuction() != nullptr; // the auction board is still open
}

void StepQueue::Clear() {
    lists[0].Clear();
    lists[1].Clear();
}
