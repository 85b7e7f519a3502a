/*
 * Turns a path of names into a scene object, then answers questions about that object or presses
 * it. A press goes from the path to the object, to its Selectable, to the window pixel at the
 * centre of its rectangle; a tap is fed to the host, and a frame run, only if the router finds
 * that same control at that pixel. Nothing is cached between calls: the scenes are searched afresh
 * each time, so an answer reflects the hierarchy as it stands at the call.
 */
#include "engine/testhost/InterfaceProbe.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneMatrix.h"
#include "engine/runtime/Runtime.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

#include <cstdio>
#include <vector>

namespace engine {
namespace {

// Empty pieces are kept: "A/B" gives {A, B}, "A/" gives {A, ""} and "" gives one empty name. The
// views point into the caller's string, so that string must outlive the result.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (true) {
        const auto slash = path.find('/');
        names.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return names;
        path.remove_prefix(slash + 1);
    }
}

// Whether the object's name and those of its parents end with `names`.
bool EndsWith(const SceneObject& object, const std::vector<std::string_view>& names) {
    // Names are compared from the last one backwards while climbing one parent per name, so
    // {"OptionsPopUp", "Save"} needs a Save whose direct parent is OptionsPopUp. Running out of
    // parents before names is a mismatch.
    const SceneObject* current = &object;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!current || current->GetName() != *it) return false;
        current = current->GetParent();
    }
    return true;
}

// The object is tested before its children, so a parent that matches wins over a matching
// descendant.
SceneObject* FindInTree(SceneObject& object, const std::vector<std::string_view>& names) {
    if (EndsWith(object, names)) return &object;
    for (SceneObject* child : object.GetChildren())
        if (SceneObject* found = FindInTree(*child, names)) return found;
    return nullptr;
}

Text* FirstShownText(SceneObject& object) {
    // An inactive object ends the search of its whole branch.
    if (!object.IsActiveInHierarchy()) return nullptr;
    if (Text* text = object.GetComponent<Text>()) return text;
    for (SceneObject* child : object.GetChildren())
        if (Text* text = FirstShownText(*child)) return text;
    return nullptr;
}

// The nearest canvas wins, starting with the object itself, so a nested canvas hides the one above
// it.
const Canvas* CanvasOf(const SceneObject& object) {
    for (const SceneObject* current = &object; current; current = current->GetParent())
        if (const Canvas* canvas = current->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

// The object's local terms to its canvas's target space, as the router
// and the painter place it.
glm::mat4 ToTarget(const Canvas& canvas, const SceneObject& object) {
    // The climb ends at the canvas object, where the root matrix takes the place of a local one.
    // On the way back each local matrix is multiplied on the right, so a point passes through the
    // object's own transform first and its ancestors' after.
    if (&object == &canvas.GetObject() || !object.GetParent()) return CanvasWalk::RootMatrix(canvas);
    return ToTarget(canvas, *object.GetParent()) * LocalMatrix(object.GetTransform());
}

std::string Pixel(Vector2 pixel) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", pixel.x, pixel.y);
    return text;
}

} // namespace

SceneObject* InterfaceProbe::Find(std::string_view path) const {
    const std::vector<std::string_view> names = SplitPath(path);
    Runtime& runtime = host_.GetRuntime();
    for (Scene* scene : {&runtime.GetActiveScene(), &runtime.GetPersistentScene()})
        for (SceneObject* root : scene->GetRootObjects())
            if (SceneObject* found = FindInTree(*root, names)) return found;
    return nullptr;
}

bool InterfaceProbe::IsShown(std::string_view path) const {
    const SceneObject* object = Find(path);
    // Any alpha above zero counts, so an object halfway through a fade is still shown.
    return object && object->IsActiveInHierarchy() && GroupEffect::Of(*object).alpha > 0;
}

bool InterfaceProbe::IsInteractable(std::string_view path) const {
    const SceneObject* object = Find(path);
    if (!object) return false;
    const Selectable* control = object->GetComponent<Selectable>();
    return control && control->AcceptsPointer();
}

std::string InterfaceProbe::TextOf(std::string_view path) const {
    SceneObject* object = Find(path);
    if (!object) return "";
    // The object's own text is returned even while the object is hidden; the active check applies
    // just to the search below it.
    if (const Text* own = object->GetComponent<Text>()) return own->GetText();
    const Text* below = FirstShownText(*object);
    return below ? below->GetText() : "";
}

std::optional<Vector2> InterfaceProbe::PixelOf(const SceneObject& object) const {
    const Canvas* canvas = CanvasOf(object);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!canvas || !rect) return std::nullopt;
    const Vector2 centre = rect->GetRect().Center();
    // The centre is in the object's local space; w = 1 makes the translations in the matrix apply
    // to it.
    const glm::vec4 target = ToTarget(*canvas, object) * glm::vec4(centre.x, centre.y, 0.0f, 1.0f);
    // On a screen canvas the router's fit maps target space to the window. In the other case the
    // target position is handed to the main camera as a world point, and there is no pixel without
    // a camera or a projected point.
    if (canvas->GetMode() == CanvasMode::Screen)
        return ui_.GetRouter().GetScreenFit().ToWindow({target.x, target.y});
    const Camera* camera = Camera::Main(host_.GetRuntime());
    if (!camera) return std::nullopt;
    const std::optional<Vector3> screen = camera->WorldToScreenPoint({target.x, target.y, target.z});
    if (!screen) return std::nullopt;
    return Vector2{screen->x, screen->y};
}

testing::AssertionResult InterfaceProbe::Click(std::string_view path) {
    SceneObject* object = Find(path);
    if (!object) return testing::AssertionFailure() << "no object \"" << path << "\" in the loaded scenes";
    Selectable* control = object->GetComponent<Selectable>();
    if (!control) return testing::AssertionFailure() << object->GetName() << " has no control to press";
    return Click(*control);
}

testing::AssertionResult InterfaceProbe::Click(Selectable& control) {
    const std::string name = control.Describe();
    const std::optional<Vector2> pixel = PixelOf(control.GetObject());
    if (!pixel) return testing::AssertionFailure() << name << " has no place on the screen";

    const Selectable* reached = ui_.GetRouter().ControlAt(*pixel);
    // Identity is compared, not the name, so another control with the same description does not
    // pass for this one.
    if (reached != &control) {
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << "a tap on " << name << " at " << Pixel(*pixel) << " reaches ";
        if (reached) return failure << reached->Describe();
        // A null control can mean that a graphic without a control was hit or that nothing was;
        // the raycast tells the two apart for the message.
        const std::optional<UiHit> hit = ui_.GetRouter().Raycast(*pixel);
        if (hit) return failure << "no control: " << hit->graphic->Describe() << " takes it";
        return failure << "nothing";
    }
    // The tap is just fed as input here; the frame after it handles the press, so listeners have
    // run by the time this returns.
    host_.Tap(*pixel);
    host_.RunFrame();
    return testing::AssertionSuccess();
}

} // namespace engine
