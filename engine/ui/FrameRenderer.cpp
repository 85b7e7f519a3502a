/*
 * Turns a runtime's objects into two batches of triangles and then draws them. Prepare fills the
 * world batch through the main camera and the overlay batch through the window fit. Draw puts the
 * overlay over the world layer, presents, and then lets the text and texture caches close their
 * frame. Draw only reads the batches, so Prepare has to run first.
 */
#include "engine/ui/FrameRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {

FrameRenderer::FrameRenderer(RenderSurface& surface)
    : surface_(surface), textures_(surface.Renderer()), texts_(surface.Renderer(), FontLibrary::Shared()),
      bottom_(surface.Renderer()) {}

void FrameRenderer::Render(const Runtime& runtime) {
    Prepare(runtime);
    Draw();
}

void FrameRenderer::Prepare(const Runtime& runtime) {
    float width = static_cast<float>(surface_.Width()), height = static_cast<float>(surface_.Height());
    CanvasPainter painter(textures_, texts_);
    // Cleared even when there is no main camera, so the last frame's world does not linger.
    world_.Clear();
    overlay_.Clear();
    if (Camera* camera = Camera::Main(runtime)) {
        camera->SetViewportSize(width, height);
        CameraView view = camera->GetView();
        WorldRenderer::Paint(runtime, view, textures_, world_);
        for (Canvas* canvas : Canvas::InDrawingOrder(runtime))
            if (canvas->GetMode() == CanvasMode::World) painter.PaintWorld(*canvas, view, world_);
    }
    ScreenFit fit = ScreenFit::For(width, height);
    for (Canvas* canvas : Canvas::InDrawingOrder(runtime))
        if (canvas->GetMode() == CanvasMode::Screen) painter.PaintScreen(*canvas, fit, overlay_);
}

void FrameRenderer::Draw() {
    bottom_.Draw(world_, clearColor);
    overlay_.Draw(surface_.Renderer());
    surface_.Present();
    texts_.EndFrame();
    textures_.DropUnused();
}

} // namespace engine
