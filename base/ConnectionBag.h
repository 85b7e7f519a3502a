// Keeps a set of event subscriptions of any signatures alive together and
// disconnects them, newest first, when cleared or destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/ParkedBlock.h"

namespace base {

namespace detail {

// The room of a bag, kept on the thread between bags (a host's, made and
// dropped match after match, allocates once).
template <typename T>
struct RoomAllocator {
    using value_type = T;
    using Parked = ParkedBlock<RoomAllocator<void>>; // one block for every rebinding
    RoomAllocator() = default;
    template <typename U>
    RoomAllocator(const RoomAllocator<U>&) {} // NOLINT: rebinding converts implicitly
    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (void* parked = Parked::Take(bytes).block) return static_cast<T*>(parked);
        return static_cast<T*>(::operator new(bytes));
    }
    void deallocate(T* block, std::size_t count) noexcept { Parked::Drop({block, count * sizeof(T)}); }
    template <typename U>
    bool operator==(const RoomAllocator<U>&) const {
        return true;
    }
};

} // namespace detail

class ConnectionBag {
public:
    ConnectionBag() = default;
    ConnectionBag(const ConnectionBag&) = delete;
    ConnectionBag& operator=(const ConnectionBag&) = delete;
    ~ConnectionBag() { Clear(); }

    template <typename... Args, typename Handler>
    void Listen(Event<Args...>& event, Handler&& handler) {
        Keep(event.Connect(std::forward<Handler>(handler)));
    }

    // Keeps any movable connection object (an event's, or a group of them).
    template <typename Connection>
    void Keep(Connection connection) {
        if constexpr (Kept::kFits<Connection>)
            connections_.emplace_back(std::move(connection));
        else
            connections_.emplace_back(std::make_unique<Connection>(std::move(connection)));
    }

    // Makes room for `count` connections in all, so that keeping them allocates once.
    void Reserve(std::size_t count) { connections_.reserve(count); }
    // Keeps the room made.
    void Clear() {
        while (!connections_.empty()) connections_.pop_back();
    }
    bool Empty() const { return connections_.empty(); }
    std::size_t Size() const { return connections_.size(); }

private:
    // One connection held in place, whatever its type: an event's connection
    // fits, a bigger one is kept through a unique_ptr.
    class Kept {
    public:
        template <typename Held>
        static constexpr bool kFits = sizeof(Held) <= 4 * sizeof(void*) && alignof(Held) <= alignof(void*) &&
                                      std::is_nothrow_move_constructible_v<Held>;

        template <typename Held>
            requires(!std::is_reference_v<Held> && !std::is_same_v<Held, Kept>)
        explicit Kept(Held&& held) noexcept
            : move_([](Kept& from, Kept& to) noexcept { new (to.storage_) Held(std::move(from.As<Held>())); }),
              destroy_([](Kept& kept) noexcept { kept.As<Held>().~Held(); }) {
            static_assert(kFits<Held>);
            new (storage_) Held(std::move(held));
        }
        Kept(Kept&& other) noexcept : move_(other.move_), destroy_(other.destroy_) { move_(other, *this); }
        Kept& operator=(Kept&&) = delete;
        ~Kept() { destroy_(*this); }

    private:
        template <typename Held>
        Held& As() noexcept {
            return *std::launder(reinterpret_cast<Held*>(storage_));
        }

        alignas(void*) std::byte storage_[4 * sizeof(void*)];
        void (*move_)(Kept& from, Kept& to) noexcept;
        void (*destroy_)(Kept& kept) noexcept;
    };

    std::vector<Kept, detail::RoomAllocator<Kept>> connections_;
};

} // namespace base
