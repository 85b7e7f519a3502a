#pragma once
// A picture (or a plain rectangle without one) tinted with the graphic's
// colour. A filled image shows only the fill amount of itself, from the left
// or from the bottom.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;

    float GetFillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    void Paint(UiPainter& painter, const Rect& rect, const Color& tint) const override;

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
