// One block of memory a thread keeps between uses: the bigger of the block
// waiting and the block dropped waits for the next user that needs no more
// room, so users made and dropped one after another allocate once. The block
// is freed when the thread ends; blocks dropped after that go to the heap.
// Each Owner type has its own block on each thread.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "base/ThreadSpare.h"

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
        Waiting* waiting = Spare::Get();
        if (waiting == nullptr || waiting->room.block == nullptr || waiting->room.bytes < bytes) return {};
        return std::exchange(waiting->room, Room{});
    }

    // Takes back a block the caller owns, which waits or is freed.
    static void Drop(Room dropped) {
        if (Waiting* waiting = Spare::Get(); waiting != nullptr && waiting->room.bytes <= dropped.bytes)
            std::swap(waiting->room, dropped);
        ::operator delete(dropped.block);
    }

private:
    struct Waiting {
        Waiting() = default;
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
        ~Waiting() { ::operator delete(room.block); }
        Room room;
    };
    using Spare = ThreadSpare<ParkedBlock, Waiting>;
};

} // namespace base
