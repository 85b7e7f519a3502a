#pragma once
// Makes the property card of the trade dialog under the dialog's root,
// hidden: its band with the name, the price, the details of a street or of a
// company, the mortgaged mark and its buttons, placed from the layout table
// in the source file.

#include "popups/DialogParts.h"
#include "popups/TradeTileDataPopUp.h"

namespace popups {

class TradeTileDataPopUpBuilder {
public:
    static TradeTileDataPopUp& Build(engine::SceneObject& parent, DialogParts& parts);
};

} // namespace popups
