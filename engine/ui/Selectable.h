#pragma once
// Base of the controls that take the pointer (buttons, toggles, sliders,
// input fields). A control acts only while it is shown (active and enabled)
// and interactable: its own flag, and every fading group above it. While not
// interactable its target graphic is drawn dimmed.

#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component {
public:
    Ref<Graphic> targetGraphic;
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool GetInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // The own flag and every enabled fading group above.
    bool IsInteractable() const;
    // Shown (active in the hierarchy and enabled) and interactable.
    bool AcceptsPointer() const { return IsActiveAndEnabled() && IsInteractable(); }

    // The pointer, as the router delivers it to the control it went down
    // on. Positions are in the control's own local terms (y up).
    virtual void OnPointerDown(Vector2 /*local*/) {}
    virtual void OnDrag(Vector2 /*local*/) {}
    // Released over the control it went down on.
    virtual void OnPointerClick() {}

private:
    bool interactable_ = true;
};

} // namespace engine
