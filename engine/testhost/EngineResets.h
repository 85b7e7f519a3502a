#pragma once
// Registers the resets of the platform layer's own class-wide services (the
// preference store, network reachability, screen sleep, the quit request) so
// that every test host starts and ends with them fresh.

namespace engine {

void RegisterEngineResets();

} // namespace engine
