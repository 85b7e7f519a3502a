/*
 * Combines the control's own flag with its object's group effect; a cleared flag skips the group
 * lookup.
 */
#include "engine/ui/Selectable.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && GroupEffect::Of(GetObject()).interactable;
}

} // namespace engine
