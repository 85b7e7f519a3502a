#pragma once
// A panel that the back key can close: the scene controllers keep a list of
// them without knowing the dialogs built on top of the shell.

#include "engine/runtime/Component.h"

namespace app {

class ClosablePanel : public engine::Component {
public:
    // Closes an open nested panel and answers true, or closes the panel
    // itself and answers false.
    virtual bool Close() = 0;
};

} // namespace app
