/*
 * Combines fading groups by recursing to the root first and then adding each object's groups on
 * the way back down.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/runtime/SceneObject.h"

namespace engine {

GroupEffect GroupEffect::Of(const SceneObject& object) {
    GroupEffect above = object.GetParent() ? Of(*object.GetParent()) : GroupEffect{};
    return above.Through(object);
}

GroupEffect GroupEffect::Through(const SceneObject& object) const {
    GroupEffect effect = *this;
    object.VisitComponents<CanvasGroup>([&](const CanvasGroup& group) {
        // A disabled group counts as absent.
        if (!group.IsEnabled()) return;
        // Two nested groups at 0.5 leave 0.25.
        effect.alpha *= group.alpha;
        effect.interactable = effect.interactable && group.interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group.blocksRaycasts;
    });
    return effect;
}

} // namespace engine
