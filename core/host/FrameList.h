// The items of one frame: a list that grows by appending and is then handed
// out whole, in order, each item destroyed by whoever takes it over, keeping
// its room for the next frame. Appending stays cheap: growing is out of line.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

template <typename Item>
class FrameList {
    static_assert(std::is_nothrow_move_constructible_v<Item>);

public:
    FrameList() = default;
    FrameList(const FrameList&) = delete;
    FrameList& operator=(const FrameList&) = delete;
    ~FrameList() {
        Clear();
        std::allocator<Item>().deallocate(first, static_cast<std::size_t>(limit - first));
    }

    bool Empty() const { return last == first; }
    // Whether the next item is built without growing.
    bool HasRoom() const { return last != limit; }

    // An item whose construction throws is not added.
    template <typename... Args>
    void Emplace(Args&&... args) {
        if (last == limit) [[unlikely]]
            Grow();
        std::construct_at(last, std::forward<Args>(args)...);
        ++last;
    }

    // Hands each item in order to consume(item), which destroys it, also
    // when it throws; the list is left empty, also when consume throws (the
    // items not handed over are dropped). consume must not append to this list.
    template <typename Consume>
    void ConsumeEach(Consume&& consume) {
        Item* next = first;
        Item* const end = last;
        last = first;
        try {
            for (; next != end; ++next) consume(*next);
        } catch (...) {
            std::destroy(next + 1, end);
            throw;
        }
    }

    void Clear() {
        std::destroy(first, last);
        last = first;
    }

private:
    [[gnu::noinline]] void Grow() {
        const auto count = static_cast<std::size_t>(last - first);
        const auto capacity = static_cast<std::size_t>(limit - first);
        const std::size_t grown = capacity == 0 ? 8 : capacity * 2;
        Item* const moved = std::allocator<Item>().allocate(grown);
        for (std::size_t i = 0; i < count; ++i) {
            std::construct_at(moved + i, std::move(first[i]));
            std::destroy_at(first + i);
        }
        std::allocator<Item>().deallocate(first, capacity);
        first = moved;
        last = moved + count;
        limit = moved + grown;
    }

    Item* first = nullptr;
    Item* last = nullptr;  // past the last item
    Item* limit = nullptr; // past the room
};
