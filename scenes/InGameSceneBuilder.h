#pragma once
// The match scene "InGame": the board world (table, board, tokens' layer,
// camera), the two dice, and over them the screen canvas with the jail bars,
// the player panel, the match's dialogs and the dark background, the pop-up
// manager and the match screen's controller wired to all of them, placed
// from the layout table in the source file. Opened first (without the
// start-up scene) it makes the app-wide services itself, so it runs alone.

#include "engine/runtime/Scene.h"
#include "scenes/GameSceneContext.h"

#include <string_view>

namespace scenes {

class InGameSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "InGame";

    static void Build(engine::Scene& scene, const GameSceneContext& context);
};

} // namespace scenes
