#pragma once
// The plus and minus build buttons of a tile view, shown by the building
// dialog on the streets it manages.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"

namespace match {

class GUITileBuildLayout : public engine::Component {
public:
    engine::Ref<engine::Button> minusButton;
    engine::Ref<engine::Button> plusButton;

    // Shows or hides the buttons' own object.
    void Show(bool show);
};

} // namespace match
