#pragma once
// A nested panel inside a dialog; the dialog closes an open nested panel
// before it closes itself.

#include "popups/PopUp.h"

namespace popups {

class SubPopUp : public PopUp {
public:
    // Open while the panel's object is active in the hierarchy (not the
    // dialog's own open flag).
    bool IsOpen() const { return GetObject().IsActiveInHierarchy(); }
};

} // namespace popups
