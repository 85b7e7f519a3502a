/*
 * Once a frame, at the poll-events phase, Pump empties SDL's queue and Translate turns each event
 * into a call on the runtime or its input. Pointer positions are scaled on the way, keys pass
 * through KeyOf, and window events go to TranslateWindow. Translate is static and keeps no state,
 * so it can be used without a window or a queue.
 */
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include <optional>

#include "engine/render/RenderSurface.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    // The back button of an Android device acts like Escape.
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_f:
        return Key::F;
    default:
        // Keys without a counterpart are ignored by the caller; what they type still arrives as
        // text input.
        return std::nullopt;
    }
}

// Focus and pause are separate: a window can lose focus while still visible, which does not pause
// the application.
void TranslateWindow(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        runtime.SetApplicationFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        runtime.SetApplicationFocused(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        runtime.SetApplicationPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        runtime.SetApplicationPaused(false);
        break;
    default:
        break;
    }
}

} // namespace

WindowEvents::WindowEvents(Runtime& runtime, const RenderSurface& surface) : runtime_(runtime), surface_(surface) {
    // The callback holds this object's address, so the object must stay where it is while the hook
    // is connected.
    hook_ = runtime.OnPhase(FramePhase::PollEvents, [this] { Pump(); });
}

void WindowEvents::Pump() {
    // Read anew for each pump, so a changed scale takes effect in the next one, while events of
    // one pump share the same value.
    float scale = surface_.PixelScale();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, runtime_, scale);
}

void WindowEvents::Translate(const SDL_Event& event, Runtime& runtime, float pixelScale) {
    Input& input = runtime.GetInput();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.FeedPointerDown({event.button.x * pixelScale, event.button.y * pixelScale});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.FeedPointerUp({event.button.x * pixelScale, event.button.y * pixelScale});
        break;
    case SDL_MOUSEMOTION:
        input.FeedPointerMove({event.motion.x * pixelScale, event.motion.y * pixelScale});
        break;
    case SDL_KEYDOWN:
        // A held key makes SDL send repeated key-down events; passing on just the first keeps one
        // press one press.
        if (auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) input.FeedKeyDown(*key);
        break;
    case SDL_KEYUP:
        if (auto key = KeyOf(event.key.keysym.sym)) input.FeedKeyUp(*key);
        break;
    case SDL_TEXTINPUT:
        input.FeedText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event.window, runtime);
        break;
    case SDL_QUIT:
        runtime.RequestQuit();
        break;
    default:
        break;
    }
}

} // namespace engine
