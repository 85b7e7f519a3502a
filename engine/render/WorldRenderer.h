#pragma once
// Puts the 3D world of a runtime (its enabled quads and boxes) into a
// geometry batch through a camera view, with painter's depths.

#include "engine/render/CameraView.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Runtime;

class WorldRenderer {
public:
    static void Paint(const Runtime& runtime, const CameraView& view, TextureCache& textures, GeometryBatch& batch);
};

} // namespace engine
