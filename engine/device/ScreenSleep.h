#pragma once
// Keeps the screen from sleeping or starting its saver for the whole run.

namespace engine {

class ScreenSleep {
public:
    static void Prevent();
    static bool IsPrevented();
    // Forgets that it was prevented (between tests).
    static void Reset();
};

} // namespace engine
