/*
 * Adds the component to its type's registry when enabled and removes it when disabled.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

void QuadRenderer::OnEnable() {
    ComponentRegistry<QuadRenderer>::Add(this);
}

void QuadRenderer::OnDisable() {
    ComponentRegistry<QuadRenderer>::Remove(this);
}

} // namespace engine
