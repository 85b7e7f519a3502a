/*
 * Measures and draws text along two separate paths. The preferred sizes come from a cached layout
 * at the plain font size and need no painter. Paint asks the painter for a texture at the target's
 * pixel density and scales it back to units before aligning it.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

TextAlign HorizontalOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return TextAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return TextAlign::Right;
    default:
        return TextAlign::Left;
    }
}

// 0 top, 1 middle, 2 bottom.
int RowOf(TextAnchor anchor) {
    // Relies on TextAnchor listing three anchors per row from the top: MiddleRight is 5, and 5 / 3
    // is row 1.
    return static_cast<int>(anchor) / 3;
}

} // namespace

int Text::WrapWidth() const {
    if (!wrap) return 0;
    RectTransform* rect = GetRectTransform();
    return rect ? static_cast<int>(rect->GetSize().x) : 0;
}

const TextBlock& Text::Layout(int wrapWidth) const {
    // One entry is kept, so asking for width and wrapped height in turn arranges the text again
    // each time. The returned reference shows the new layout after such a call.
    if (layoutText_ != text_ || layoutSize_ != fontSize || layoutWidth_ != wrapWidth) {
        layout_ = TextLayout::Arrange(FontLibrary::Shared().At(fontSize), text_, wrapWidth);
        layoutText_ = text_;
        layoutSize_ = fontSize;
        layoutWidth_ = wrapWidth;
    }
    return layout_;
}

float Text::GetPreferredWidth() const {
    return static_cast<float>(Layout(0).width);
}

float Text::GetPreferredHeight() const {
    return static_cast<float>(Layout(WrapWidth()).height);
}

void Text::Paint(UiPainter& painter, const Rect& rect, const Color& tint) const {
    if (text_.empty()) return;
    TextAlign align = HorizontalOf(alignment);
    float density = painter.PixelsPerUnit();
    // At density 0.5 a size of 36 is rendered at 18 pixels, and a texture 100 pixels wide then
    // covers 200 units. The minimum of 1 keeps tiny scales from asking for size 0.
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * density)));
    const RenderedText& drawn =
        painter.TextOf(text_, pixelSize, wrap ? static_cast<int>(rect.width * density) : 0, align);
    if (!drawn.texture) return;
    float width = static_cast<float>(drawn.width) / density, height = static_cast<float>(drawn.height) / density;
    float x = align == TextAlign::Left     ? rect.x
              : align == TextAlign::Center ? rect.x + (rect.width - width) * 0.5f
                                           : rect.XMax() - width;
    int row = RowOf(alignment);
    // y runs up, so the top row hangs from YMax and the bottom row sits on rect.y.
    float y = row == 0 ? rect.YMax() - height : row == 1 ? rect.y + (rect.height - height) * 0.5f : rect.y;
    painter.Quad(Rect{x, y, width, height}, TextureRegion{}, DrawnTexture{drawn.texture, false, drawn.serial}, tint);
}

} // namespace engine
