#pragma once
// A UTF-8 text in the interface font, drawn in the graphic's colour inside
// its rectangle. It is shown exactly as written: nothing in it is read as
// markup. With wrapping on, lines break to the rectangle's width and the
// wrapped height is known without drawing (headless layout measures the
// same).

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The width of the text on one line.
    float GetPreferredWidth() const;
    // The height of the text wrapped to the rectangle's width (or unwrapped).
    float GetPreferredHeight() const;

    void Paint(UiPainter& painter, const Rect& rect, const Color& tint) const override;

private:
    int WrapWidth() const;
    const TextBlock& Layout(int wrapWidth) const;

    std::string text_;
    // The last layout measured, kept until the text, size or width changes.
    mutable TextBlock layout_;
    mutable std::string layoutText_;
    mutable int layoutSize_ = -1;
    mutable int layoutWidth_ = -1;
};

} // namespace engine
