#pragma once
// A flat rectangle of the 3D world in its object's local x-y plane, centred
// on the object (the board plane).

#include "engine/render/Material.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"

namespace engine {

class QuadRenderer : public Component {
public:
    Material material;
    Vector2 size{1, 1};
    // Drawn after every lower layer, whatever the depth.
    int layer = 0;
    // Cells per side: more cells bend the picture less under perspective.
    int gridCells = 8;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
