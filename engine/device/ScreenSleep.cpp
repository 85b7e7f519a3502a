#include "engine/device/ScreenSleep.h"

#include <SDL.h>

namespace engine {
namespace {

bool prevented = false;

} // namespace

void ScreenSleep::Prevent() {
    // The hint holds for a video system started later; the call for a running one.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_DisableScreenSaver();
    prevented = true;
}

bool ScreenSleep::IsPrevented() { return prevented; }

void ScreenSleep::Reset() { prevented = false; }

} // namespace engine
