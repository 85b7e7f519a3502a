#pragma once
// The app-wide service objects that stand in the start-up scene and live for
// the whole run: the localization, the application object (unless the host
// made it already), the sound manager, the energy meter, the remote values and
// their request queue, the backend services' manager, the login manager and
// the analytics facade. Each stands on its own child of one "Services" object
// kept across scene loads, so a duplicate that removes itself takes no other
// service with it. The localization comes first, so it can answer the
// application object's first-run player name when it wakes.

#include "engine/runtime/Runtime.h"
#include "scenes/GameSceneContext.h"

namespace scenes {

class ServiceObjects {
public:
    static engine::SceneObject& Build(engine::Runtime& runtime, const GameSceneContext& context);
};

} // namespace scenes
