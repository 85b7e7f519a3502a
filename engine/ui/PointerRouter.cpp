/*
 * Turns window pixels into rays, finds the graphic each ray meets and passes presses, drags and
 * clicks to the control that owns it. Screen canvases are tried from the top down and the first
 * hit wins; world canvases are then compared by distance along the camera's ray. Press remembers
 * the control and its canvas, Drag and Release work from that memory, and Keyboard feeds the
 * focused input field last.
 */
#include "engine/ui/PointerRouter.h"

#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/SceneMatrix.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Where the ray meets the local z = 0 plane of an object placed by
// `toTarget`, in the object's local terms, with the distance along the ray.
std::optional<std::pair<Vector2, float>> MeetLocalPlane(const TargetRay& ray, const glm::mat4& toTarget) {
    glm::mat4 toLocal = glm::inverse(toTarget);
    glm::vec3 origin(toLocal * glm::vec4(ray.origin, 1.0f));
    // The w of 0 keeps translation out of the direction. It is not normalised again, so the
    // distance found still counts in the original ray's terms and can be compared between objects
    // of different scale.
    glm::vec3 direction(toLocal * glm::vec4(ray.direction, 0.0f));
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::fabs(direction.z) < 1e-9f) return std::nullopt;
    float along = -origin.z / direction.z;
    // The plane lies behind the ray's origin.
    if (along < 0) return std::nullopt;
    glm::vec3 point = origin + direction * along;
    return std::make_pair(Vector2(point.x, point.y), along);
}

// The matrix from the object's local terms to its canvas's target space.
glm::mat4 ToTarget(const Canvas& canvas, const SceneObject& object) {
    // The recursion ends at the canvas's own object, whose placement is already in the root
    // matrix, so its local matrix must not be multiplied in again.
    if (&object == &canvas.GetObject() || !object.GetParent()) return CanvasWalk::RootMatrix(canvas);
    return ToTarget(canvas, *object.GetParent()) * LocalMatrix(object.GetTransform());
}

// The topmost graphic of one canvas that takes a press along the ray.
std::optional<UiHit> RaycastCanvas(Canvas& canvas, const TargetRay& ray) {
    std::optional<UiHit> hit;
    CanvasWalk::Visit(canvas, [&](const UiNode& node) {
        // Skips this node only; other nodes are judged by their own effect.
        if (!node.effect.blocksRaycasts) return;
        RectTransform* rect = node.object->GetComponent<RectTransform>();
        if (!rect) return;
        for (Graphic* graphic : node.object->GetComponents<Graphic>()) {
            if (!graphic->IsEnabled() || !graphic->raycastTarget) continue;
            auto met = MeetLocalPlane(ray, node.toTarget);
            // A later hit overwrites an earlier one, so the last graphic visited wins. The
            // distance stays 0 here and Raycast fills it in for world canvases.
            if (met && rect->GetRect().Contains(met->first)) hit = UiHit{graphic, &canvas, ray, 0};
        }
    });
    return hit;
}

} // namespace

void PointerRouter::SetWindowSize(float width, float height) {
    // A size without area is ignored and the previous fit stays in use.
    if (width > 0 && height > 0) fit_ = ScreenFit::For(width, height);
}

std::optional<TargetRay> PointerRouter::RayInto(const Canvas& canvas, Vector2 pixel) const {
    if (canvas.GetMode() == CanvasMode::Screen) {
        Vector2 point = fit_.ToCanvas(pixel);
        // The ray starts one unit in front of the canvas plane and runs straight along z, so x and
        // y are the canvas point itself.
        return TargetRay{glm::vec3(point.x, point.y, -1.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    }
    Camera* camera = Camera::Main(runtime_);
    if (!camera) return std::nullopt;
    Ray ray = camera->ScreenPointToRay(pixel);
    return TargetRay{ray.origin, ray.direction};
}

std::optional<UiHit> PointerRouter::Raycast(Vector2 pixel) const {
    std::vector<Canvas*> canvases = Canvas::InDrawingOrder(runtime_);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->GetMode() != CanvasMode::Screen) continue;
        // Dereferencing the ray is sound because RayInto returns a value for every screen canvas;
        // only the world branch can come back empty.
        if (auto hit = RaycastCanvas(**it, *RayInto(**it, pixel))) return hit;
    }
    std::optional<UiHit> nearest;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->GetMode() != CanvasMode::World) continue;
        auto ray = RayInto(**it, pixel);
        if (!ray) continue;
        auto hit = RaycastCanvas(**it, *ray);
        if (!hit) continue;
        auto met = MeetLocalPlane(*ray, ToTarget(**it, hit->graphic->GetObject()));
        hit->distance = met ? met->second : 0;
        // The strict comparison keeps the earlier candidate on a tie, which in this reversed walk
        // is the canvas drawn later.
        if (!nearest || hit->distance < nearest->distance) nearest = hit;
    }
    return nearest;
}

Selectable* PointerRouter::ControlAt(Vector2 pixel) const {
    auto hit = Raycast(pixel);
    if (!hit) return nullptr;
    // Climbs from the graphic to the canvas's object. The first active control decides: if it is
    // not interactable the answer is nullptr, and no control further up is tried. Switched-off
    // controls are passed over.
    for (SceneObject* object = &hit->graphic->GetObject(); object; object = object->GetParent()) {
        for (Selectable* control : object->GetComponents<Selectable>())
            if (control->IsActiveAndEnabled()) return control->IsInteractable() ? control : nullptr;
        if (object == &hit->canvas->GetObject()) break;
    }
    return nullptr;
}

std::optional<Vector2> PointerRouter::LocalPoint(const Canvas& canvas, const SceneObject& object, Vector2 pixel) const {
    auto ray = RayInto(canvas, pixel);
    if (!ray) return std::nullopt;
    auto met = MeetLocalPlane(*ray, ToTarget(canvas, object));
    if (!met) return std::nullopt;
    return met->first;
}

// Press runs before Release so that a tap that begins and ends within one frame still clicks. Drag
// is left out in the frame of the release.
void PointerRouter::Update() {
    Input& input = runtime_.GetInput();
    if (input.GetPointerDown()) Press(input.GetPointerDownPosition());
    if (input.IsPointerHeld() && !input.GetPointerUp()) Drag(input.GetPointerPosition());
    if (input.GetPointerUp()) Release(input.GetPointerUpPosition());
    Keyboard();
}

void PointerRouter::Press(Vector2 pixel) {
    auto hit = Raycast(pixel);
    Selectable* control = ControlAt(pixel);
    InputField* focused = InputField::Focused();
    // Also ends editing when the press reached no control at all.
    if (focused && focused != control) focused->DeactivateInputField();
    pressed_.Reset(control);
    pressedCanvas_.Reset(control && hit ? hit->canvas : nullptr);
    if (!control) return;
    // A control implies a hit, since ControlAt casts the same pixel, so hit can be dereferenced
    // here.
    if (auto local = LocalPoint(*hit->canvas, control->GetObject(), pixel)) control->OnPointerDown(*local);
}

void PointerRouter::Drag(Vector2 pixel) {
    Selectable* control = pressed_.Get();
    Canvas* canvas = pressedCanvas_.Get();
    if (!control || !canvas || !control->AcceptsPointer()) return;
    // LocalPoint does not test the rectangle, so a drag goes on reporting points after the pointer
    // has left the control.
    if (auto local = LocalPoint(*canvas, control->GetObject(), pixel)) control->OnDrag(*local);
}

void PointerRouter::Release(Vector2 pixel) {
    Selectable* control = pressed_.Get();
    // The press is forgotten before the click goes out, so whatever OnPointerClick sets off finds
    // no press pending.
    pressed_.Reset();
    pressedCanvas_.Reset();
    if (control && ControlAt(pixel) == control) control->OnPointerClick();
}

void PointerRouter::Keyboard() {
    InputField* field = InputField::Focused();
    if (!field) return;
    Input& input = runtime_.GetInput();
    // Text goes in before the keys are handled, so characters arriving in the same frame as Return
    // are kept.
    if (!input.GetText().empty()) field->Type(input.GetText());
    if (input.GetKeyDown(Key::Backspace)) field->EraseLastCharacter();
    if (input.GetKeyDown(Key::Return)) field->DeactivateInputField();
}

} // namespace engine
