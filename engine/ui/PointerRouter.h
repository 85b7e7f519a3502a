#pragma once
// Takes the pointer to the interface: a press goes to the topmost shown
// graphic that takes presses (screen canvases first, highest order first,
// then the world canvases seen through the main camera, which is how the
// board's tile views are hit), and from it to the nearest control at or
// above it. A control that is not interactable, or a blocker with no control
// above it, swallows the press. A release over the control that was pressed
// clicks it; moving while held drags it. Typed text, Backspace and Return go
// to the input field with the focus; a press elsewhere ends its editing.

#include <optional>

#include <glm/vec3.hpp>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Runtime;

// A ray in a canvas's target space (canvas units, or the world).
struct TargetRay {
    glm::vec3 origin;
    glm::vec3 direction;
};

struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    TargetRay ray;
    // Along the camera's ray for world canvases; 0 on screen canvases.
    float distance = 0;
};

class PointerRouter {
public:
    explicit PointerRouter(Runtime& runtime) : runtime_(runtime) {}

    // The window's size in pixels (the portrait reference size until told).
    void SetWindowSize(float width, float height);
    const ScreenFit& GetScreenFit() const { return fit_; }

    std::optional<UiHit> Raycast(Vector2 pixel) const;
    // The control a press at this window pixel reaches, or nullptr.
    Selectable* ControlAt(Vector2 pixel) const;

    // Once a frame, at the input stage.
    void Update();

private:
    std::optional<TargetRay> RayInto(const Canvas& canvas, Vector2 pixel) const;
    std::optional<Vector2> LocalPoint(const Canvas& canvas, const SceneObject& object, Vector2 pixel) const;
    void Press(Vector2 pixel);
    void Drag(Vector2 pixel);
    void Release(Vector2 pixel);
    void Keyboard();

    Runtime& runtime_;
    ScreenFit fit_ = ScreenFit::For(Canvas::kReferenceWidth, Canvas::kReferenceHeight);
    Ref<Selectable> pressed_;
    Ref<Canvas> pressedCanvas_;
};

} // namespace engine
