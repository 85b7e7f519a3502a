#pragma once
// A fading group: its opacity multiplies everything drawn below it, and it
// can make the controls below it non-interactable and let pointer presses
// pass through. Groups nest: opacities multiply, and any group that says no
// wins.

#include "engine/runtime/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The combined effect of the enabled groups on an object and its ancestors.
struct GroupEffect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupEffect Of(const SceneObject& object);
    // This effect with the object's own enabled groups added.
    GroupEffect Through(const SceneObject& object) const;
};

} // namespace engine
