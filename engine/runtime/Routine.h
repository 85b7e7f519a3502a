#pragma once
// Resumable routines as C++20 coroutines. A routine is a function returning
// Routine that waits with co_await on one of the waits below; a component
// starts it with StartRoutine and owns it from then on:
//
//     Routine Panel::ShowLater(float seconds) {
//         co_await WaitSeconds(seconds);   // game time
//         co_await WaitUntil([this] { return !busy_; });
//         co_await WaitEndOfFrame();
//         Show();
//     }
//     StartRoutine(ShowLater(0.5f));
//
// Write routines as member or free functions taking their inputs by value:
// a capturing lambda that is itself a coroutine dies before its body resumes.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// When a routine ends besides finishing: with its owner's destruction only,
// or also as soon as its owner stops being active and enabled.
enum class RoutineEnd { OnDestroy, OnDisable };

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, Until, EndOfFrame, NextFrame };
    Kind kind = Kind::None;
    float seconds = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs the body to its next wait; true while it has not finished. A
    // failure thrown by the body is rethrown here.
    bool Resume();
    bool Done() const { return !handle_ || handle_.done(); }
    const RoutineWait& Wait() const { return handle_.promise().wait; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Identifies a started routine, to stop it early.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Waits until the given seconds of game time have passed; at least one frame.
inline detail::RoutineAwaiter WaitSeconds(float seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, seconds, {}}};
}

// Waits until the condition holds, tested once a frame at the routines stage,
// from the next frame on.
inline detail::RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

// Waits for the end of the current frame (after rendering).
inline detail::RoutineAwaiter WaitEndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, {}}}; }

// Waits for the routines stage of the next frame.
inline detail::RoutineAwaiter WaitNextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }

} // namespace engine
