#pragma once
// Builds the start-up scene ("Splash"): the app-wide service objects, the
// Splash component that decides when the main menu opens, and the scene's
// look: the game's mark and name on the table with a turning loading icon.

#include "engine/runtime/Scene.h"
#include "scenes/GameSceneContext.h"

namespace scenes {

class SplashSceneBuilder {
public:
    static constexpr const char* kSceneName = "Splash";

    static void Build(engine::Scene& scene, const GameSceneContext& context);
};

} // namespace scenes
