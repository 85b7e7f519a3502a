/*
 * Counts the live sessions, starting SDL video, SDL_ttf and SDL_image for the first and stopping
 * them in reverse order after the last.
 */
#include "engine/render/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace engine {

namespace {
int liveSessions = 0;

[[noreturn]] void Fail(const char* what, const char* error) {
    throw std::runtime_error(std::string("cannot start ") + what + ": " + error);
}
} // namespace

SdlSession::SdlSession() {
    if (liveSessions++ > 0) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // A constructor that throws gets no destructor call, so each failure takes back the count
        // and the earlier starts itself, and a later session can try again.
        --liveSessions;
        Fail("SDL video", SDL_GetError());
    }
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        --liveSessions;
        Fail("SDL_ttf", TTF_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        --liveSessions;
        Fail("SDL_image", IMG_GetError());
    }
}

SdlSession::~SdlSession() {
    if (--liveSessions > 0) return;
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
