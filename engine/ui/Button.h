#pragma once
// A push button. Its click runs the listeners bound in the scene, then those
// added by code, over a snapshot taken when the click starts.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // A click raised from code: runs the listeners whatever the button's state.
    void Click() { onClick.Invoke(); }
    // A tap as the player makes it: clicks only a shown, interactable
    // button; answers whether it clicked.
    bool Tap();

    void OnPointerClick() override { Tap(); }
};

} // namespace engine
