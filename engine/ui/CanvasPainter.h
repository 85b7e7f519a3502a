#pragma once
// Draws canvases: a screen canvas into the overlay batch in window pixels,
// a world canvas into the world batch through the camera, in its sorting
// order's layer and in tree order (its graphics lie in one plane, so depth
// would not order them).

#include "engine/render/CameraView.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"

namespace engine {

class CanvasPainter {
public:
    CanvasPainter(TextureCache& textures, TextTextureCache& texts) : textures_(textures), texts_(texts) {}

    void PaintScreen(Canvas& canvas, const ScreenFit& fit, GeometryBatch& overlay);
    void PaintWorld(Canvas& canvas, const CameraView& view, GeometryBatch& world);

private:
    TextureCache& textures_;
    TextTextureCache& texts_;
};

} // namespace engine
