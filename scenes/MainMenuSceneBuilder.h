#pragma once
// Builds the main menu scene ("MainMenu"): the energy bar and the options
// button along the top, the game's mark and name with the logged-in
// player's nickname, the column of play, continue, login and logout, the
// login panel, the options dialog from the context's hook, and the notice
// shown when a saved match is refused.

#include "engine/runtime/Scene.h"
#include "scenes/GameSceneContext.h"

namespace scenes {

class MainMenuSceneBuilder {
public:
    static void Build(engine::Scene& scene, const GameSceneContext& context);
};

} // namespace scenes
