#pragma once
// Makes the options dialog under the screen canvas, hidden: the three
// toggles, the save-changes, close and return buttons, the nested save
// question, and binds its buttons. The return button quits in the main menu.

#include "popups/DialogParts.h"
#include "popups/OptionsPopUp.h"

namespace popups {

class OptionsPopUpBuilder {
public:
    static OptionsPopUp& Build(engine::SceneObject& canvas, DialogParts& parts);
};

} // namespace popups
