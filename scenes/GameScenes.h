#pragma once
// The game's scene list, "Splash" first: the start-up scene, the main menu
// and the match set-up. The match scene ("InGame") is added to the list by
// whoever builds it; the set-up loads it by name.

#include "app/ApplicationHost.h"
#include "scenes/GameSceneContext.h"

namespace scenes {

class GameScenes {
public:
    // The context must outlive the scenes.
    static app::SceneList List(const GameSceneContext& context);
};

} // namespace scenes
