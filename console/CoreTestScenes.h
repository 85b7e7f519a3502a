#pragma once
// The console's build list: the configuration scene first, the console scene
// at list position 1, where the configuration scene's start button leads.

#include "app/ApplicationHost.h"
#include "app/ShippedDocuments.h"
#include "console/CoreTestController.h"

#include <string_view>

namespace console {

class CoreTestScenes {
public:
    static constexpr std::string_view kConfigScene = "CoreTestConfig";
    static constexpr std::string_view kConsoleScene = "CoreTest";

    // The documents must outlive the scenes.
    static app::SceneList List(const app::ShippedDocuments& documents, CoreTestOptions options = {});
};

} // namespace console
