#pragma once
// The interface toolkit's place in a runtime's frame: at the input stage the
// screen size reaches the pointer router and the cameras (before any Start
// of that frame reads a camera's aspect), then the router runs; animators,
// open-and-close animations, tweens and then the layout pass run at the
// animators stage (so the layout has settled by the end of the frame, drawn
// or not); with a surface attached, the frame is drawn at the render stage
// (which the runtime skips while rendering is off).

#include <memory>

#include "base/Event.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class RenderSurface;
class Runtime;

class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);

    PointerRouter& GetRouter() { return router_; }
    const PointerRouter& GetRouter() const { return router_; }
    // Draws into the surface from now on (nullptr: draw nowhere). The
    // surface must outlive the system or be detached first.
    void AttachSurface(RenderSurface* surface);
    // Draws the current state now (a screenshot between frames).
    void RenderNow();

private:
    void FollowScreenSize();
    void Animate();

    Runtime& runtime_;
    PointerRouter router_;
    std::unique_ptr<FrameRenderer> renderer_;
    base::Event<>::Connection inputHook_;
    base::Event<>::Connection animatorsHook_;
    base::Event<>::Connection renderHook_;
};

} // namespace engine
