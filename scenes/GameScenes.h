#pragma once
// The game's scene list, "Splash" first: the start-up scene, the main menu,
// the match set-up and the match scene.

#include "app/ApplicationHost.h"
#include "scenes/GameSceneContext.h"

namespace scenes {

class GameScenes {
public:
    static constexpr const char* kFirstScene = "Splash";

    // The context must outlive the scenes.
    static app::SceneList List(const GameSceneContext& context);
};

} // namespace scenes
