#pragma once
// Makes the property card and the bought-tile card under the screen canvas,
// each hidden, with its faces, texts, buttons and animator, placed from the
// layout table in the source file, and binds their buttons.

#include "popups/BuyTilePopUp.h"
#include "popups/DialogParts.h"
#include "popups/TileDataPopUp.h"

namespace popups {

class MatchScreen;

struct PropertyCards {
    TileDataPopUp& tileData;
    BuyTilePopUp& bought;
};

class TileDataPopUpBuilder {
public:
    static PropertyCards Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
