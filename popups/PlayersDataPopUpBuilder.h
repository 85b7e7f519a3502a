#pragma once
// Makes the players' sheet under the screen canvas, hidden: the band in the
// shown player's colour with his name, a button per seat with its token
// picture, the cash, the chip row and its chip template, the selected chip's
// banner with its buildings and details button, the three bonus buttons and
// their tip, and binds its buttons. The tip's use button closes the sheet
// and lights the magic dice's targets.

#include "popups/DialogParts.h"
#include "popups/MatchScreen.h"
#include "popups/PlayersDataPopUp.h"

namespace popups {

class PlayersDataPopUpBuilder {
public:
    static constexpr int kSeats = 4;

    static PlayersDataPopUp& Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
