#pragma once
// Makes the trade dialog under the screen canvas, hidden: the two sides'
// banners and cash buttons, the mini-board of the 40 tiles with its centre
// card, the chip rows, the partner list, the cash panel, the message panel,
// the counter-offer question and the property card, placed from the layout
// table in the source file, and binds its buttons.

#include "popups/DialogParts.h"
#include "popups/TradePopUp.h"

namespace popups {

class MatchScreen;

class TradePopUpBuilder {
public:
    static TradePopUp& Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
