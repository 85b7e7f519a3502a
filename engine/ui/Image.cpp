/*
 * Cuts the quad and its texture region by the same fraction, so a partly filled picture is
 * cropped, not squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/UiPainter.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Paint(UiPainter& painter, const Rect& rect, const Color& tint) const {
    Rect shown = rect;
    TextureRegion region;
    if (fillMethod == FillMethod::Horizontal) {
        shown.width *= fillAmount_;
        region.width = fillAmount_;
    } else if (fillMethod == FillMethod::Vertical) {
        shown.height *= fillAmount_;
        // Texture v runs down from the top: a quarter fill keeps v 0.75 to 1, the bottom strip.
        region.v = 1.0f - fillAmount_;
        region.height = fillAmount_;
    }
    if (shown.width <= 0 || shown.height <= 0) return;
    painter.Quad(shown, region, painter.TextureOf(sprite), tint);
}

} // namespace engine
