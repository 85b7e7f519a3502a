#pragma once
// Test helper: pumps a client until a condition holds, waiting on its
// sockets in between. Gives up after a generous bound, so a transfer that
// hangs fails its test instead of blocking the run.

#include "engine/http/HttpClient.h"

#include <functional>

namespace engine {

// Whether the condition came true before the bound.
bool PumpUntil(HttpClient& client, const std::function<bool()>& done);

} // namespace engine
