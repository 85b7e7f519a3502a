#pragma once
// A button's action that ends the application.

#include "engine/device/ApplicationQuit.h"
#include "engine/runtime/Component.h"

namespace app {

class QuitButton : public engine::Component {
public:
    void Quit() { engine::ApplicationQuit::Request(); }
};

} // namespace app
