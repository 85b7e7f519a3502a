// A multicast notification: subscribers are called in subscription order over
// a snapshot taken when the raise starts, so a subscriber may subscribe or
// unsubscribe others (or itself) from inside a raise without invalidating it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
        Connection(Connection&& other) noexcept { *this = std::move(other); }
        Connection& operator=(Connection&& other) noexcept {
            if (this != &other) {
                Reset();
                state_ = std::move(other.state_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        ~Connection() { Reset(); }

        void Reset() {
            if (auto state = state_.lock()) state->Remove(id_);
            state_.reset();
            id_ = 0;
        }
        bool Connected() const {
            auto state = state_.lock();
            return state && state->Contains(id_);
        }

    private:
        friend class Event;
        Connection(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    Event() : state_(std::make_shared<State>()) {}
    // A raise still running holds the state: it must stop calling the subscribers.
    ~Event() {
        state_->alive = false;
        Clear();
        // A raise still running frees the state when it ends.
        if (state_->raising > 0) state_->keptByRaise = state_;
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes for as long as the returned connection lives.
    [[nodiscard]] Connection Connect(Callback callback) {
        return Connection(state_, state_->Add(nullptr, std::move(callback)));
    }

    // Subscribes under an identity (usually the subscribing object) until
    // Unsubscribe(owner) or Clear(); the identity answers IsSubscribed.
    void Subscribe(const void* owner, Callback callback) { state_->Add(owner, std::move(callback)); }
    void Unsubscribe(const void* owner) { state_->RemoveOwner(owner); }
    bool IsSubscribed(const void* owner) const { return state_->HasOwner(owner); }

    void Clear() { state_->entries = std::make_shared<const Entries>(); }
    bool HasSubscribers() const { return !state_->entries->empty(); }
    std::size_t SubscriberCount() const { return state_->entries->size(); }

    // Calls every subscriber present when the raise starts, in subscription order,
    // skipping those disconnected by an earlier subscriber of the same raise (whose
    // owner may be gone). A subscriber may destroy the event itself.
    void Raise(Args... args) const {
        RaiseScope scope(*state_);
        State& state = *state_;
        const std::shared_ptr<const Entries> snapshot = state.entries;
        for (const Entry& entry : *snapshot) {
            if (state.entries != snapshot) {
                if (!state.alive) return;
                if (!state.Contains(entry.id)) continue;
            }
            entry.callback(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        Callback callback;
    };
    using Entries = std::vector<Entry>;

    // Counts the raises running over a state; the last one to end releases a
    // state whose event died meanwhile.
    class RaiseScope {
    public:
        explicit RaiseScope(State& state) : state_(state) { ++state_.raising; }
        ~RaiseScope() {
            if (--state_.raising == 0 && state_.keptByRaise)
                std::shared_ptr<State> release = std::move(state_.keptByRaise);
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        State& state_;
    };

    // Copy-on-write list, so a raise holds its snapshot without copying.
    struct State {
        std::shared_ptr<const Entries> entries = std::make_shared<const Entries>();
        std::uint64_t nextId = 1;
        bool alive = true;
        int raising = 0;
        // Set by the destructor while a raise runs, so the state outlives it.
        std::shared_ptr<State> keptByRaise;

        std::uint64_t Add(const void* owner, Callback callback) {
            auto next = std::make_shared<Entries>(*entries);
            next->push_back(Entry{nextId, owner, std::move(callback)});
            entries = std::move(next);
            return nextId++;
        }
        template <typename Pred>
        void RemoveIf(Pred pred) {
            auto next = std::make_shared<Entries>();
            for (const Entry& entry : *entries)
                if (!pred(entry)) next->push_back(entry);
            if (next->size() != entries->size()) entries = std::move(next);
        }
        void Remove(std::uint64_t id) {
            RemoveIf([id](const Entry& e) { return e.id == id; });
        }
        void RemoveOwner(const void* owner) {
            RemoveIf([owner](const Entry& e) { return e.owner == owner && owner != nullptr; });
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

    std::shared_ptr<State> state_;
};

} // namespace base
