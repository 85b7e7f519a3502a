#include "engine/ui/SlicedImage.h"

#include <algorithm>
#include <array>

#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// The edges of the three parts along one side: positions in the rectangle
// and fractions of the sprite, from the low edge to the high one.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> fraction;
};

// The corners' share of their drawn size: below 1 when two of them do not
// fit side by side. Both sides shrink alike, so round corners stay round.
float CornerShrink(const Rect& rect, const SliceBorder& border, float pixelsPerUnit) {
    float across = (border.left + border.right) / pixelsPerUnit, up = (border.bottom + border.top) / pixelsPerUnit;
    float shrink = 1;
    if (across > rect.width) shrink = rect.width / across;
    if (up > rect.height) shrink = std::min(shrink, rect.height / up);
    return shrink;
}

Cuts CutsAlong(float start, float length, float low, float high, float spritePixels, float unitsPerPixel) {
    return Cuts{{start, start + low * unitsPerPixel, start + length - high * unitsPerPixel, start + length},
                {0, low / spritePixels, 1 - high / spritePixels, 1}};
}

} // namespace

void SlicedImage::Paint(UiPainter& painter, const Rect& rect, const Color& tint) const {
    if (!sprite || pixelsPerUnit <= 0) {
        Image::Paint(painter, rect, tint);
        return;
    }
    DrawnTexture texture = painter.TextureOf(sprite);
    float unitsPerPixel = CornerShrink(rect, border, pixelsPerUnit) / pixelsPerUnit;
    Cuts across =
        CutsAlong(rect.x, rect.width, border.left, border.right, static_cast<float>(sprite->Width()), unitsPerPixel);
    Cuts up =
        CutsAlong(rect.y, rect.height, border.bottom, border.top, static_cast<float>(sprite->Height()), unitsPerPixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect part{across.at[column], up.at[row], across.at[column + 1] - across.at[column],
                      up.at[row + 1] - up.at[row]};
            if (part.width <= 0 || part.height <= 0) continue;
            // Texture rows run down from the sprite's top edge.
            TextureRegion region{across.fraction[column], 1 - up.fraction[row + 1],
                                 across.fraction[column + 1] - across.fraction[column],
                                 up.fraction[row + 1] - up.fraction[row]};
            painter.Quad(part, region, texture, tint);
        }
    }
}

} // namespace engine
