/*
 * Sets and reads SDL's driver choice; the hint matters when video starts, not afterwards.
 */
#include "engine/render/VideoDriver.h"

#include <SDL.h>

#include <cstring>

namespace engine {

void VideoDriver::PreferHeadless() { SDL_SetHint(SDL_HINT_VIDEODRIVER, kHeadlessName); }

bool VideoDriver::IsHeadless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, kHeadlessName) == 0;
}

} // namespace engine
