/*
 * Connects the process-wide quit request to one runtime by installing a handler on construction
 * and clearing it on destruction.
 */
#include "app/QuitHandlerInstallation.h"

#include "engine/device/ApplicationQuit.h"
#include "engine/runtime/Runtime.h"

namespace app {

QuitHandlerInstallation::QuitHandlerInstallation(engine::Runtime& runtime) {
    // The handler holds the runtime by reference, so the runtime must outlive this object.
    engine::ApplicationQuit::SetHandler([&runtime] { runtime.RequestQuit(); });
}

QuitHandlerInstallation::~QuitHandlerInstallation() { engine::ApplicationQuit::SetHandler(nullptr); }

} // namespace app
