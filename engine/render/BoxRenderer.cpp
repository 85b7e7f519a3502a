/*
 * Picks the material for each side of a box and keeps the renderer listed while it is enabled.
 */
#include "engine/render/BoxRenderer.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

const Material& BoxRenderer::MaterialOf(BoxSide side) const {
    // Static because the function returns a reference, which must outlive the call.
    static const Material kPlain;
    if (materials.empty()) return kPlain;
    std::size_t index = sideMaterials[static_cast<std::size_t>(side)];
    return index < materials.size() ? materials[index] : materials.front();
}

void BoxRenderer::OnEnable() {
    ComponentRegistry<BoxRenderer>::Add(this);
}

void BoxRenderer::OnDisable() {
    ComponentRegistry<BoxRenderer>::Remove(this);
}

} // namespace engine
