#pragma once
// Builds the console's configuration scene: a title, the two number fields
// with their labels, the start button and the line that says why numbers
// were refused, placed from the layout table kept in the builder.

#include "engine/runtime/Scene.h"

namespace console {

class CoreTestConfigSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

} // namespace console
