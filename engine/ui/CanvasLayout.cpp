/*
 * Places each canvas's tree from the root down, passing a parent's new rectangle to its children.
 * The order matters: an object is placed, its layout groups arrange the children, and then the
 * children place themselves from what was arranged.
 */
#include "engine/ui/CanvasLayout.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The parent's rectangle is handed down, so no object looks its ancestors up.
void Place(SceneObject& object, const Rect* parentRect) {
    // Skips the whole branch below an inactive object.
    if (!object.IsActiveSelf()) return;
    Rect own;
    // Stays null for an object without a rectangle, so its children are placed like roots.
    const Rect* childrensParent = nullptr;
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        if (parentRect) {
            rect->PlaceIn(*parentRect);
            own = rect->RectWithin(parentRect->Size());
        } else {
            rect->Apply();
            own = rect->GetRect();
        }
        childrensParent = &own;
    }
    object.VisitComponents<LayoutGroup>([](LayoutGroup& group) {
        if (group.IsEnabled()) group.Arrange();
    });
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) Place(object.GetChild(i), childrensParent);
}

} // namespace

void CanvasLayout::Update(const Runtime& runtime) {
    for (Canvas* canvas : Canvas::InDrawingOrder(runtime)) Update(*canvas);
}

void CanvasLayout::Update(Canvas& canvas) {
    Place(canvas.GetObject(), nullptr);
}

} // namespace engine
