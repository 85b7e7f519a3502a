#pragma once
// Feeds the window's SDL events into a runtime at its poll-events stage: the
// mouse (and touches, which SDL turns into mouse events) as the pointer in
// drawable pixels, keys, typed text, focus changes and minimising as the
// application's focus and pause, and closing the window as a quit request.

#include "base/Event.h"

union SDL_Event;

namespace engine {

class RenderSurface;
class Runtime;

class WindowEvents {
public:
    WindowEvents(Runtime& runtime, const RenderSurface& surface);

    // One event; positions are multiplied by pixelScale.
    static void Translate(const SDL_Event& event, Runtime& runtime, float pixelScale);

private:
    void Pump();

    Runtime& runtime_;
    const RenderSurface& surface_;
    base::Event<>::Connection hook_;
};

} // namespace engine
