#pragma once
// Makes the building dialog under the screen canvas, hidden: its panel along
// the bottom of the screen (the board stays in view and clickable above
// it), the free-building question and the tile card with its mortgage
// question, placed from the layout table in the source file, and binds
// their buttons.

#include "popups/AdminPopUp.h"
#include "popups/DialogParts.h"

namespace popups {

class MatchScreen;

class AdminPopUpBuilder {
public:
    static AdminPopUp& Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
