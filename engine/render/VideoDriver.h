#pragma once
// Which SDL video driver draws: a display's, or SDL's headless "dummy"
// driver, which needs no display at all (tests, and runs with no window).

namespace engine {

class VideoDriver {
public:
    static constexpr const char* kHeadlessName = "dummy";

    // Asks for the headless driver at every later start of SDL's video in
    // this process; a driver named by SDL_VIDEODRIVER in the environment
    // still wins.
    static void PreferHeadless();
    // Whether SDL's video runs on the headless driver; false while it is not
    // started.
    static bool IsHeadless();
};

} // namespace engine
