// Records the names of the match's events in the order they are raised, for
// tests that check what an operation announces. Disconnects with the recorder.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/ConnectionBag.h"
#include "base/Event.h"

class EventRecorder {
public:
    // Records `event` under `name`.
    template <typename... Args>
    void Watch(base::Event<Args...>& event, std::string name) {
        connections.Listen(event, [this, name = std::move(name)](Args...) { names.push_back(name); });
    }
    // Records every event of the match under its own name.
    void WatchAll();
    // Stops recording and forgets what was recorded.
    void Reset();

    std::vector<std::string> names;

private:
    base::ConnectionBag connections;
};
