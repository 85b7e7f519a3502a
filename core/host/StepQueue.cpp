#include "core/host/StepQueue.h"

#include <utility>

#include "core/Game.h"

using Pace = HostFrontEnd::Pace;

bool StepQueue::RunFrame(const Game& match) {
    if (pending.empty()) return false;
    running.swap(pending);
    for (Work& work : running) {
        if (work.step.Expired()) continue;
        if (work.framesToWait > 0) {
            --work.framesToWait;
            pending.push_back(std::move(work));
        } else if (work.pace == Pace::NoAuction && match.GetActualAuction() != nullptr) {
            pending.push_back(std::move(work)); // the auction board is still open
        } else {
            work.step();
        }
    }
    running.clear();
    return true;
}

void StepQueue::Clear() {
    pending.clear();
    running.clear();
}
