// One block of memory a thread keeps between uses: the bigger of the block
// waiting and the block dropped waits for the next user that needs no more
// room, so users made and dropped one after another allocate once. The block
// is freed when the thread ends; blocks dropped after that go to the heap.
// Each Owner type has its own block on each thread.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace base {

template <typename Owner>
class ParkedBlock {
public:
    struct Room {
        void* block = nullptr;
        std::size_t bytes = 0;
    };

    // The waiting block when it holds `bytes` or more (the caller then owns
    // it), else an empty room.
    static Room Take(std::size_t bytes) {
        if (ended) return {};
        Room& waiting = parked.room;
        if (waiting.block == nullptr || waiting.bytes < bytes) return {};
        return std::exchange(waiting, Room{});
    }

    // Takes back a block the caller owns, which waits or is freed.
    static void Drop(Room dropped) {
        if (!ended) {
            Room& waiting = parked.room;
            if (waiting.bytes <= dropped.bytes) std::swap(waiting, dropped);
        }
        ::operator delete(dropped.block);
    }

private:
    struct Parked {
        Parked() = default;
        Parked(const Parked&) = delete;
        Parked& operator=(const Parked&) = delete;
        ~Parked() {
            ended = true;
            ::operator delete(room.block);
        }
        Room room;
    };
    // Read after the block's own end, so kept apart from it.
    static inline thread_local bool ended = false;
    static inline thread_local Parked parked;
};

} // namespace base
