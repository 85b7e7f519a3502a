#pragma once
// Builds the console scene: the console's controller, its command buttons,
// the input fields and texts of its panels, and the event log, players and
// board panels, each placed from the layout table kept in the builder. Every
// button and field is named after the command or field it stands for.

#include "app/ShippedDocuments.h"
#include "console/CoreTestController.h"
#include "engine/runtime/Scene.h"

namespace console {

class CoreTestSceneBuilder {
public:
    // The documents must outlive the scene.
    static void Build(engine::Scene& scene, const app::ShippedDocuments& documents, const CoreTestOptions& options);
};

} // namespace console
