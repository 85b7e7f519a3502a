#include "engine/ui/CanvasLayout.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void Place(SceneObject& object) {
    if (!object.IsActiveSelf()) return;
    if (RectTransform* rect = object.GetComponent<RectTransform>()) rect->Apply();
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->IsEnabled()) group->Arrange();
    for (SceneObject* child : object.GetChildren()) Place(*child);
}

} // namespace

void CanvasLayout::Update(const Runtime& runtime) {
    for (Canvas* canvas : Canvas::InDrawingOrder(runtime)) Update(*canvas);
}

void CanvasLayout::Update(Canvas& canvas) {
    Place(canvas.GetObject());
}

} // namespace engine
