#pragma once
// Keeps SDL's video, font and picture subsystems up while any session lives,
// so a window, a headless surface and text metrics can be made. Sessions
// nest: the last one to go shuts the subsystems down.

namespace engine {

class SdlSession {
public:
    // Throws std::runtime_error naming the subsystem that failed to start.
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

} // namespace engine
