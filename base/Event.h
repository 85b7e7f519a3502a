// A multicast notification: subscribers are called in subscription order over
// a snapshot taken when the raise starts, so a subscriber may subscribe or
// unsubscribe others (or itself) from inside a raise without invalidating it.
// Subscribing and unsubscribing outside a raise change the list in place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

template <typename... Args>
class Event {
    struct State;

public:
    using Callback = std::function<void(Args...)>;

    // An RAII subscription: disconnects when destroyed or reset. It outlives the
    // event safely (a dead event is simply not touched).
    class Connection {
    public:
        Connection() = default;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        Connection(Connection&& other) noexcept
            : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
        Connection& operator=(Connection&& other) noexcept {
            if (this != &other) {
                Reset();
                state_ = std::move(other.state_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        ~Connection() { Reset(); }

        // An empty (moved-from or reset) connection has nothing to drop.
        void Reset() {
            if (id_ != 0) Disconnect();
        }
        bool Connected() const {
            auto state = state_.lock();
            return state && state->Contains(id_);
        }

    private:
        friend class Event;
        Connection(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
        void Disconnect() {
            if (auto state = state_.lock()) state->Remove(id_);
            state_.reset();
            id_ = 0;
        }
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    Event() : state_(std::make_shared<State>()) {}
    // A raise still running holds the state: it must stop calling the subscribers.
    ~Event() {
        state_->alive = false;
        Clear();
        // A raise still running frees the state when it ends.
        if (state_->raising.Running()) state_->KeepWhileRaising(state_);
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes any callable taking the arguments (a lambda, a Callback) for
    // as long as the returned connection lives.
    template <typename Handler>
        requires std::is_invocable_v<std::decay_t<Handler>&, Args...>
    [[nodiscard]] Connection Connect(Handler&& handler) {
        return Connection(state_, state_->Add(nullptr, std::forward<Handler>(handler)));
    }

    // Subscribes under an identity (usually the subscribing object) until
    // Unsubscribe(owner) or Clear(); the identity answers IsSubscribed.
    template <typename Handler>
        requires std::is_invocable_v<std::decay_t<Handler>&, Args...>
    void Subscribe(const void* owner, Handler&& handler) {
        state_->Add(owner, std::forward<Handler>(handler));
    }
    void Unsubscribe(const void* owner) { state_->RemoveOwner(owner); }
    bool IsSubscribed(const void* owner) const { return state_->HasOwner(owner); }

    void Clear() { state_->Clear(); }
    bool HasSubscribers() const { return !state_->entries->empty(); }
    std::size_t SubscriberCount() const { return state_->entries->size(); }

    // Calls every subscriber present when the raise starts, in subscription order,
    // skipping those disconnected by an earlier subscriber of the same raise (whose
    // owner may be gone). A subscriber may destroy the event itself.
    [[gnu::always_inline]] void Raise(Args... args) const {
        const Entries& snapshot = *state_->entries;
        if (snapshot.empty()) return;
        if (snapshot.size() == 1)
            RaiseSole(snapshot.front(), args...);
        else
            RaiseEach(snapshot, args...);
    }

private:
    // One subscriber's callable. One that copies as plain bytes and fits (a
    // lambda capturing a few pointers or references) is held in place; any
    // other is held once on the heap, shared by the copies of the list.
    class Slot {
    public:
        template <typename Callable>
        explicit Slot(Callable&& callable) {
            using Held = std::decay_t<Callable>;
            if constexpr (kInPlace<Held>) {
                new (storage_) Held(std::forward<Callable>(callable));
                invoke_ = [](const Slot& self, Args... args) {
                    (*std::launder(reinterpret_cast<Held*>(self.storage_)))(std::forward<Args>(args)...);
                };
            } else {
                shared_ = std::make_shared<Held>(std::forward<Callable>(callable));
                invoke_ = [](const Slot& self, Args... args) {
                    (*static_cast<Held*>(self.shared_.get()))(std::forward<Args>(args)...);
                };
            }
        }

        void Call(Args... args) const { invoke_(*this, std::forward<Args>(args)...); }

    private:
        static constexpr std::size_t kStorage = 2 * sizeof(void*);
        template <typename Held>
        static constexpr bool kInPlace =
            sizeof(Held) <= kStorage && alignof(Held) <= alignof(void*) && std::is_trivially_copyable_v<Held>;

        void (*invoke_)(const Slot& self, Args... args);
        // Mutable: the list calls through const, as std::function lets a mutable lambda run.
        alignas(void*) mutable std::byte storage_[kStorage]{};
        std::shared_ptr<void> shared_;
    };

    struct Entry {
        std::uint64_t id;
        const void* owner;
        Slot slot;
    };
    using Entries = std::vector<Entry>;

    // The raises running over a state and whether leftovers wait for the last
    // of them, in one word: twice the count, plus 1 while nothing waits. The
    // word drops to 0 exactly when the last raise ends with leftovers waiting.
    class RaiseCount {
    public:
        void Enter() { word_ += 2; }
        // True when the raise left was the last one and leftovers wait.
        bool LeaveLast() { return (word_ -= 2) == 0; }
        bool Running() const { return word_ > 1; }
        void MarkLeftovers() { word_ &= ~1u; }
        void LeftoversReleased() { word_ |= 1u; }

    private:
        unsigned word_ = 1;
    };

    // Counts a raise running over a state; the last one to end frees the
    // lists replaced meanwhile and releases a state whose event died.
    class RaiseScope {
    public:
        [[gnu::always_inline]] explicit RaiseScope(State& state) : state_(state) { state_.raising.Enter(); }
        [[gnu::always_inline]] ~RaiseScope() {
            if (state_.raising.LeaveLast()) [[unlikely]]
                state_.ReleaseLeftovers();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        State& state_;
    };

    // The list is changed in place while no raise runs; a change during a
    // raise writes a new list and keeps the old one, which the raises hold
    // as their snapshot, until the last raise ends.
    struct State {
        std::unique_ptr<Entries> entries = std::make_unique<Entries>();
        std::vector<std::unique_ptr<Entries>> replaced;
        std::uint64_t nextId = 1;
        bool alive = true;
        // Also tells whether lists replaced or the state kept wait for the raises.
        RaiseCount raising;
        // Set by the destructor while a raise runs, so the state outlives it.
        std::shared_ptr<State> keptByRaise;

        // The list to change: the current one, or a copy of it while a raise runs.
        Entries& Writable() {
            if (raising.Running()) {
                auto next = std::make_unique<Entries>(*entries);
                Replace(std::move(next));
            }
            return *entries;
        }
        void Replace(std::unique_ptr<Entries> next) {
            replaced.push_back(std::exchange(entries, std::move(next)));
            raising.MarkLeftovers();
        }
        void KeepWhileRaising(std::shared_ptr<State> self) {
            keptByRaise = std::move(self);
            raising.MarkLeftovers();
        }
        // After the last raise: frees the replaced lists, then a state whose
        // event died (taken out first: a callback's destruction may touch the event).
        [[gnu::noinline]] void ReleaseLeftovers() {
            raising.LeftoversReleased();
            if (!replaced.empty()) std::vector<std::unique_ptr<Entries>> release = std::move(replaced);
            if (keptByRaise) std::shared_ptr<State> release = std::move(keptByRaise);
        }
        template <typename Callable>
        std::uint64_t Add(const void* owner, Callable&& callable) {
            Writable().push_back(Entry{nextId, owner, Slot(std::forward<Callable>(callable))});
            return nextId++;
        }
        template <typename Pred>
        void RemoveIf(Pred pred) {
            const auto first = std::find_if(entries->begin(), entries->end(), pred);
            if (first == entries->end()) return;
            if (raising.Running())
                std::erase_if(Writable(), pred);
            else
                entries->erase(std::remove_if(first, entries->end(), pred), entries->end());
        }
        void Remove(std::uint64_t id) {
            RemoveIf([id](const Entry& e) { return e.id == id; });
        }
        void RemoveOwner(const void* owner) {
            RemoveIf([owner](const Entry& e) { return e.owner == owner && owner != nullptr; });
        }
        void Clear() {
            if (raising.Running())
                Replace(std::make_unique<Entries>());
            else
                entries->clear();
        }
        bool Contains(std::uint64_t id) const {
            for (const Entry& e : *entries)
                if (e.id == id) return true;
            return false;
        }
        bool HasOwner(const void* owner) const {
            for (const Entry& e : *entries)
                if (e.owner == owner && owner != nullptr) return true;
            return false;
        }
    };

    // The checks and a sole subscriber's call are made where the event is
    // raised; a list of several is run out of line.
    [[gnu::always_inline]] void RaiseSole(const Entry& sole, Args... args) const {
        RaiseScope scope(*state_);
        sole.slot.Call(args...);
    }
    [[gnu::noinline]] void RaiseEach(const Entries& snapshot, Args... args) const {
        State& state = *state_;
        RaiseScope scope(state);
        for (const Entry& entry : snapshot) {
            if (state.entries.get() != &snapshot) [[unlikely]] {
                if (!state.alive) return;
                if (!state.Contains(entry.id)) continue;
            }
            entry.slot.Call(args...);
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace base
