#pragma once
// Hands work from other threads to the main thread: any thread posts a call
// through a MainThreadPoster, and the runtime runs the posted calls, in the
// order posted, at the Input stage of its next frame. Calls posted while the
// queue drains run at the next frame. Once the queue is destroyed, posting
// does nothing, so a worker that outlives it is harmless.
//
//     MainThreadQueue queue(runtime);
//     std::thread([poster = queue.Poster()] { poster.Post([] { /* main thread */ }); }).detach();

#include "base/Event.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class Runtime;

class MainThreadPoster {
public:
    MainThreadPoster() = default;
    // Safe from any thread; false when the queue is gone (the call is dropped).
    bool Post(std::function<void()> call) const;

private:
    friend class MainThreadQueue;
    struct Shared {
        std::mutex mutex;
        std::deque<std::function<void()>> calls;
        bool open = true;
    };
    explicit MainThreadPoster(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    std::shared_ptr<Shared> shared_;
};

class MainThreadQueue {
public:
    // The runtime must outlive the queue.
    explicit MainThreadQueue(Runtime& runtime);
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    MainThreadPoster Poster() const { return MainThreadPoster(shared_); }
    // Runs the calls posted so far (the frame does this by itself).
    void Drain();

private:
    std::shared_ptr<MainThreadPoster::Shared> shared_;
    base::Event<>::Connection connection_;
};

} // namespace engine
