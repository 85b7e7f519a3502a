/*
 * Posters and the queue share one mutex-guarded state, which outlives the queue while a poster
 * holds it; the Input phase drains it.
 */
#include "engine/threads/MainThreadQueue.h"

#include "engine/runtime/Runtime.h"

namespace engine {

bool MainThreadPoster::Post(std::function<void()> call) const {
    if (!shared_) return false;
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->open) return false;
    shared_->calls.push_back(std::move(call));
    return true;
}

MainThreadQueue::MainThreadQueue(Runtime& runtime)
    : shared_(std::make_shared<MainThreadPoster::Shared>()),
      connection_(runtime.OnPhase(FramePhase::Input, [this] { Drain(); })) {}

MainThreadQueue::~MainThreadQueue() {
    // Declared before the lock, so the dropped calls are destroyed after it is released; what they
    // captured may post from a destructor without a deadlock.
    std::deque<std::function<void()>> dropped;
    const std::lock_guard lock(shared_->mutex);
    shared_->open = false;
    dropped.swap(shared_->calls);
}

void MainThreadQueue::Drain() {
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard lock(shared_->mutex);
        // The swap lets the calls run unlocked, so they can post themselves; new ones land in the
        // emptied deque.
        due.swap(shared_->calls);
    }
    for (std::function<void()>& call : due) call();
}

} // namespace engine
