/*
 * Turns a canvas's graphics into textured quads for a batch. PaintTree walks the tree, hands the
 * painter the matrix of each object and lets its graphics paint through the painter's textures,
 * text and quads. The two painters differ in the last step: one maps corners to window pixels, the
 * other passes them to the world projector. A painter is made for one canvas and one call, while
 * the texture caches are borrowed and outlive it.
 */
#include "engine/ui/CanvasPainter.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/render/SdlColor.h"
#include "engine/render/WorldPainter.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

struct Corner {
    glm::vec3 position;
    glm::vec2 uv;
};

// The four corners of a local rectangle in the target space, top-left first,
// clockwise as seen on screen.
std::array<Corner, 4> CornersOf(const glm::mat4& toTarget, const Rect& local, const TextureRegion& region) {
    auto at = [&](float x, float y, float u, float v) {
        return Corner{glm::vec3(toTarget * glm::vec4(x, y, 0.0f, 1.0f)), glm::vec2(u, v)};
    };
    // v grows downwards while local y grows upwards, so the top edge (YMax) takes v0.
    float u0 = region.u, u1 = region.u + region.width, v0 = region.v, v1 = region.v + region.height;
    return {at(local.x, local.YMax(), u0, v0), at(local.XMax(), local.YMax(), u1, v0), at(local.XMax(), local.y, u1, v1),
            at(local.x, local.y, u0, v1)};
}

class TargetPainter : public UiPainter {
public:
    TargetPainter(TextureCache& textures, TextTextureCache& texts) : textures_(textures), texts_(texts) {}
    DrawnTexture TextureOf(const std::shared_ptr<Sprite>& sprite) override { return textures_.Get(sprite); }
    const RenderedText& TextOf(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) override {
        return texts_.Get(text, pixelSize, wrapWidth, align);
    }
    // Must be set before an object's graphics paint, since Quad places its corners with it.
    void SetMatrix(const glm::mat4& toTarget) { toTarget_ = toTarget; }

protected:
    glm::mat4 toTarget_{1.0f};

private:
    TextureCache& textures_;
    TextTextureCache& texts_;
};

class ScreenPainter : public TargetPainter {
public:
    ScreenPainter(TextureCache& textures, TextTextureCache& texts, const ScreenFit& fit, GeometryBatch& batch)
        : TargetPainter(textures, texts), fit_(fit), batch_(batch) {}

    void Quad(const Rect& local, const TextureRegion& region, const DrawnTexture& texture,
              const Color& color) override {
        SDL_Color sdlColor = ToSdlColor(color);
        // Tested after the conversion to 8 bits, so an alpha too faint to register is dropped as
        // well.
        if (sdlColor.a == 0) return;
        SDL_Vertex vertices[4];
        std::array<Corner, 4> corners = CornersOf(toTarget_, local, region);
        for (int i = 0; i < 4; ++i) {
            // On whole pixels, so that pictures side by side (a picture's
            // nine parts) meet without a gap however the renderer rounds.
            Vector2 pixel = fit_.ToWindow({corners[i].position.x, corners[i].position.y});
            vertices[i] = SDL_Vertex{SDL_FPoint{std::round(pixel.x), std::round(pixel.y)}, sdlColor,
                                     SDL_FPoint{corners[i].uv.x, corners[i].uv.y}};
        }
        batch_.AddQuad(texture, vertices);
    }
    // A fit that halves the canvas gives 0.5 pixels per unit.
    float PixelsPerUnit() const override { return fit_.scale; }

private:
    // Borrowed, like the batch: both must outlive the painter.
    const ScreenFit& fit_;
    GeometryBatch& batch_;
};

// Leaves the corners in world space for the projector. Layer and depth are fixed when the painter
// is made, so every quad of the canvas carries the same pair.
class WorldCanvasPainter : public TargetPainter {
public:
    WorldCanvasPainter(TextureCache& textures, TextTextureCache& texts, WorldPainter& world, int layer, float depth)
        : TargetPainter(textures, texts), world_(world), layer_(layer), depth_(depth) {}

    void Quad(const Rect& local, const TextureRegion& region, const DrawnTexture& texture,
              const Color& color) override {
        std::array<Corner, 4> corners = CornersOf(toTarget_, local, region);
        std::array<WorldVertex, 4> vertices;
        for (int i = 0; i < 4; ++i) vertices[i] = WorldVertex{corners[i].position, corners[i].uv};
        world_.Quad(vertices, texture, color, layer_, 1, depth_);
    }
    float PixelsPerUnit() const override { return 1; }

private:
    WorldPainter& world_;
    int layer_;
    float depth_;
};

// Every enabled graphic of the canvas, tinted by the groups above it and
// dimmed when it is the target of a control that is not interactable.
void PaintTree(Canvas& canvas, TargetPainter& painter) {
    CanvasWalk::Visit(canvas, [&](const UiNode& node) {
        RectTransform* rect = node.object->GetComponent<RectTransform>();
        // Without a rectangle there is no area for a graphic to fill.
        if (!rect) return;
        painter.SetMatrix(node.toTarget);
        node.object->VisitComponents<Graphic>([&](Graphic& graphic) {
            if (!graphic.IsEnabled()) return;
            // A copy, so that fading and dimming do not build up in the graphic's own colour from
            // frame to frame.
            Color tint = graphic.color;
            tint.a *= node.effect.alpha;
            node.object->VisitComponents<Selectable>([&](const Selectable& control) {
                if (control.targetGraphic.Get() != &graphic) return;
                // The control's own flag and the groups' combined flag are both asked, and either
                // one dims.
                if (!control.GetInteractable() || !node.effect.interactable) {
                    const Color& dim = control.disabledTint;
                    // Channels multiply: alpha 0.8 under groups at 0.5 is 0.4, and a disabledTint
                    // alpha of 0.5 leaves 0.2.
                    tint = Color(tint.r * dim.r, tint.g * dim.g, tint.b * dim.b, tint.a * dim.a);
                }
            });
            // The rectangle is in the object's own space; the matrix set above places it.
            graphic.Paint(painter, rect->GetRect(), tint);
        });
    });
}

} // namespace

void CanvasPainter::PaintScreen(Canvas& canvas, const ScreenFit& fit, GeometryBatch& overlay) {
    ScreenPainter painter(textures_, texts_, fit, overlay);
    PaintTree(canvas, painter);
}

void CanvasPainter::PaintWorld(Canvas& canvas, const CameraView& view, GeometryBatch& world) {
    WorldPainter projector(view, world);
    glm::vec3 origin(CanvasWalk::RootMatrix(canvas) * glm::vec4(0, 0, 0, 1));
    // One depth, taken at the canvas's origin, stands for the whole canvas.
    WorldCanvasPainter painter(textures_, texts_, projector, canvas.sortingOrder, projector.DepthOf(origin));
    PaintTree(canvas, painter);
}

} // namespace engine
