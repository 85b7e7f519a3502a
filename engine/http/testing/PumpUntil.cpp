/*
 * Alternates pumping with waits of 50 ms, testing the condition again after each pump so that a
 * finished transfer skips the wait.
 */
#include "engine/http/testing/PumpUntil.h"

#include <chrono>

namespace engine {

bool PumpUntil(HttpClient& client, const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        client.Pump();
        if (!done()) client.Wait(50ms);
    }
    return true;
}

} // namespace engine
