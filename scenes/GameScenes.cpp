/*
 * Pairs the four scene names with functions that fill a scene when called; nothing is built while
 * the list is made.
 */
#include "scenes/GameScenes.h"

#include "app/GameManager.h"
#include "scenes/InGameSceneBuilder.h"
#include "scenes/MainMenuSceneBuilder.h"
#include "scenes/SelectionMenuSceneBuilder.h"
#include "scenes/SplashSceneBuilder.h"

#include <string>

namespace scenes {

// The functions hold the context by reference, so a later change to it reaches the scenes built
// after that, and a temporary passed here would leave them dangling.
app::SceneList GameScenes::List(const GameSceneContext& context) {
    return {
        {SplashSceneBuilder::kSceneName,
         [&context](engine::Scene& scene) { SplashSceneBuilder::Build(scene, context); }},
        {std::string(GameManager::SCENE_MAINMENU_KEY),
         [&context](engine::Scene& scene) { MainMenuSceneBuilder::Build(scene, context); }},
        {std::string(GameManager::SCENE_SELECTION_KEY),
         [&context](engine::Scene& scene) { SelectionMenuSceneBuilder::Build(scene, context); }},
        {std::string(GameManager::SCENE_GAME_KEY),
         [&context](engine::Scene& scene) { InGameSceneBuilder::Build(scene, context); }},
    };
}

} // namespace scenes
