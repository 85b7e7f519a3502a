#pragma once
// Base of the menu's panels: a panel is shown by activating its own object
// and hidden by deactivating it.

#include "engine/runtime/Component.h"

namespace online {

class PanelBase : public engine::Component {
public:
    virtual void Show(bool b);
};

} // namespace online
