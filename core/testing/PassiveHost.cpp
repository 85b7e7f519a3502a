/*
 * Drains a queue of deferred actions from the front, either until it stays empty or one batch per
 * call.
 */
#include "core/testing/PassiveHost.h"

#include <utility>

void PassiveHost::RunDeferred() {
    while (!deferred.empty()) {
        auto work = std::move(deferred.front());
        // Erased before the call, since the work may itself push to this vector.
        deferred.erase(deferred.begin());
        work();
    }
}

void PassiveHost::RunFrame() {
    std::vector<StepAction> frame;
    frame.swap(deferred);
    for (auto& work : frame) work();
}
