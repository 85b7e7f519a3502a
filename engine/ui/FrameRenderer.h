#pragma once
// Draws a runtime's frame into a surface: the 3D world and the world
// canvases through the main camera (painter's order, layer by layer), then
// the screen canvases on top in their sorting order.

#include "engine/render/GeometryBatch.h"
#include "engine/render/LayerCache.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Color.h"

namespace engine {

class Runtime;

class FrameRenderer {
public:
    explicit FrameRenderer(RenderSurface& surface);

    Color clearColor = Color::Black();
    // Prepare, then Draw.
    void Render(const Runtime& runtime);
    // Projects and lays out the frame's triangles (our own work).
    void Prepare(const Runtime& runtime);
    // Hands the prepared triangles to SDL, which rasterises them (on the
    // software renderer the world only when it changed).
    void Draw();
    RenderSurface& GetSurface() const { return surface_; }

private:
    RenderSurface& surface_;
    TextureCache textures_;
    TextTextureCache texts_;
    GeometryBatch world_;
    GeometryBatch overlay_;
    LayerCache bottom_;
};

} // namespace engine
