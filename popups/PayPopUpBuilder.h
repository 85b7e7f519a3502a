#pragma once
// Makes the rent payment card under the screen canvas, hidden, with its
// texts, building slots, buttons and animator, placed from the layout table
// in the source file, and binds its buttons.

#include "popups/DialogParts.h"
#include "popups/PayPopUp.h"

namespace popups {

class MatchScreen;

class PayPopUpBuilder {
public:
    static PayPopUp& Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
