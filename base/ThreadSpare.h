// What a thread keeps for the next user of an Owner type (emptied lists, a
// block of memory): each thread has its own value, made at its first use and
// destroyed when the thread ends. From the start of that destruction on, Get
// answers null, so a user dropped late (by another thread-local's destructor)
// keeps nothing and goes to the heap instead.
#pragma once

namespace base {

template <typename Owner, typename Value>
class ThreadSpare {
public:
    // This thread's value, or null once the thread's end destroys it.
    static Value* Get() noexcept { return ended ? nullptr : &kept.value; }

private:
    struct Kept {
        Kept() = default;
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;
        ~Kept() { ended = true; } // before the value goes
        Value value{};
    };
    // Read after the value's end, so kept apart from it.
    static inline thread_local constinit bool ended = false;
    static inline thread_local Kept kept;
};

} // namespace base
