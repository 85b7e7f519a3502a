#include "core/host/StepQueue.h"

#include <utility>

#include "core/Game.h"

bool StepQueue::RunFrame(const Game& match) {
    if (pending->Empty()) return false;
    std::swap(pending, running);
    running->TakeEach([this, &match](Work& work) {
        if (work.step.Expired()) return;
        if (work.hold != Hold::None && Waits(work, match))
            pending->Emplace(std::move(work));
        else
            work.step();
    });
    return true;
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
