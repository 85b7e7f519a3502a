/*
 * Finds the graphic's rectangle on its own object at each call, without caching it.
 */
#include "engine/ui/Graphic.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetObject().GetComponent<RectTransform>();
}

} // namespace engine
