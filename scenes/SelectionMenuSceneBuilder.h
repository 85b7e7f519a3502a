#pragma once
// Builds the match set-up scene ("SelectionMenu"): the seat panel (four seats
// in a grid, two humans at first and two empty seats, the block panel behind
// an open chooser, the rules and go-on buttons), the rules panel, the
// turn-order panel and the two chooser templates, all wired to the set-up
// controller.

#include "engine/runtime/Scene.h"
#include "scenes/GameSceneContext.h"

namespace scenes {

class SelectionMenuSceneBuilder {
public:
    static void Build(engine::Scene& scene, const GameSceneContext& context);
};

} // namespace scenes
