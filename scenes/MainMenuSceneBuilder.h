#pragma once
// Builds the main menu scene ("MainMenu"): the energy bar and the options
// button along the top, the game's mark and name, and the column of play,
// continue and login; the options dialog and the login panel come from the
// context's hooks; the notice shown when a saved match is refused.

#include "engine/runtime/Scene.h"
#include "scenes/GameSceneContext.h"

namespace scenes {

class MainMenuSceneBuilder {
public:
    static void Build(engine::Scene& scene, const GameSceneContext& context);
};

} // namespace scenes
