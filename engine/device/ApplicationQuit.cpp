/*
 * Keeps one quit request and one handler for the whole process, created on first use.
 */
#include "engine/device/ApplicationQuit.h"

#include <utility>

namespace engine {
namespace {

struct QuitState {
    bool requested = false;
    std::function<void()> handler;
};

QuitState& State() {
    static QuitState state;
    return state;
}

} // namespace

void ApplicationQuit::Request() {
    // Set before the handler runs, so a handler that asks IsRequested gets true. Each further
    // request calls the handler again.
    State().requested = true;
    if (State().handler) State().handler();
}

bool ApplicationQuit::IsRequested() { return State().requested; }

void ApplicationQuit::SetHandler(std::function<void()> handler) { State().handler = std::move(handler); }

void ApplicationQuit::Reset() { State() = QuitState{}; }

} // namespace engine
