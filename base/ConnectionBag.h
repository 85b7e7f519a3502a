// Keeps a set of event subscriptions of any signatures alive together and
// disconnects them, newest first, when cleared or destroyed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/Event.h"

namespace base {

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
        connections_.push_back(std::make_shared<Connection>(std::move(connection)));
    }

    void Clear() {
        while (!connections_.empty()) connections_.pop_back();
    }
    bool Empty() const { return connections_.empty(); }
    std::size_t Size() const { return connections_.size(); }

private:
    std::vector<std::shared_ptr<void>> connections_;
};

} // namespace base
