/*
 * Pairs each scene's name with a callback that fills in the scene it is handed, so making the list
 * builds nothing.
 */
#include "console/CoreTestScenes.h"

#include "console/CoreTestConfigSceneBuilder.h"
#include "console/CoreTestSceneBuilder.h"

#include <string>
#include <utility>

namespace console {

app::SceneList CoreTestScenes::List(const app::ShippedDocuments& documents, CoreTestOptions options) {
    app::SceneList scenes;
    scenes.push_back(
        {std::string(kConfigScene), [](engine::Scene& scene) { CoreTestConfigSceneBuilder::Build(scene); }});
    // The closure owns its options, so they outlast this call, while the documents are only
    // referred to.
    scenes.push_back({std::string(kConsoleScene), [&documents, options = std::move(options)](engine::Scene& scene) {
                          CoreTestSceneBuilder::Build(scene, documents, options);
                      }});
    return scenes;
}

} // namespace console
