#pragma once
// An image drawn in nine parts, so that a rounded panel or button keeps its
// corners and border at any size: the corners are drawn at their own size,
// the edges stretch along their side and the middle both ways. When the
// rectangle is too small for two corners side by side, every corner shrinks
// alike until they meet (a capsule at any height). The fill amount is not
// used.

#include "engine/ui/Image.h"

namespace engine {

// How far the corners reach into the sprite from each edge, in sprite pixels.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class SlicedImage : public Image {
public:
    SliceBorder border;
    // Sprite pixels per unit of the rectangle (2 for a sprite drawn at twice
    // the size it is shown at).
    float pixelsPerUnit = 1;

    void Paint(UiPainter& painter, const Rect& rect, const Color& tint) const override;
};

} // namespace engine
