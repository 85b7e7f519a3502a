#pragma once
// The frame every menu scene is built in: a screen canvas over the table,
// with the scene's pieces drawn at the window's density.

#include "engine/runtime/Runtime.h"
#include "scenes/GameSceneContext.h"
#include "scenes/ScenePieces.h"

namespace scenes {

class SceneCanvas : public ScenePieces {
public:
    SceneCanvas(engine::Runtime& runtime, const GameSceneContext& context);

    engine::SceneObject& Root() { return *canvas_; }

private:
    engine::SceneObject* canvas_;
};

} // namespace scenes
