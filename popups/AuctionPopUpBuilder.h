#pragma once
// Makes the auction board under the screen canvas, hidden, with its tile
// band, mini-map, bidder chips, bid panel and bid notice, placed from the
// layout table in the source file, and binds its buttons.

#include "popups/AuctionPopUp.h"
#include "popups/DialogParts.h"

namespace popups {

class MatchScreen;

class AuctionPopUpBuilder {
public:
    static AuctionPopUp& Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
