#pragma once
// A box-shaped 3D piece centred on its object (dice, tokens): each side shows
// one of the renderer's materials, so recolouring a material recolours every
// side that uses it.

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/WorldPainter.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector3.h"

namespace engine {

class BoxRenderer : public Component {
public:
    std::vector<Material> materials{Material{}};
    // Material index of each side, in BoxSide order; an index past the end
    // draws the side with the first material.
    std::array<std::size_t, 6> sideMaterials{0, 0, 0, 0, 0, 0};
    Vector3 size{1, 1, 1};
    int layer = 0;

    const Material& MaterialOf(BoxSide side) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
