#pragma once
// What a graphic draws with: rectangles in its own local terms (y up), with
// a texture region and a colour; the painter maps them to the frame (screen
// canvas) or into the 3D world (world canvas).

#include <memory>
#include <string>

#include "engine/render/DrawnTexture.h"
#include "engine/render/TextAlign.h"
#include "engine/render/TextTextureCache.h"
#include "engine/runtime/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Sprite;

// A region of a texture, in fractions, v down from the top edge.
struct TextureRegion {
    float u = 0, v = 0, width = 1, height = 1;
};

class UiPainter {
public:
    virtual ~UiPainter() = default;
    virtual void Quad(const Rect& local, const TextureRegion& region, const DrawnTexture& texture,
                      const Color& color) = 0;
    virtual DrawnTexture TextureOf(const std::shared_ptr<Sprite>& sprite) = 0;
    virtual const RenderedText& TextOf(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) = 0;
    // Target pixels per unit of the rectangles: texts are drawn at that
    // density, so that they stay sharp in a window of any size.
    virtual float PixelsPerUnit() const = 0;
};

} // namespace engine
