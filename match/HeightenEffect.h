#pragma once
// Makes an interface rectangle taller (or shorter) to a target height over a
// duration.

#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"
#include "match/ValueEffect.h"

namespace match {

class HeightenEffect : public ValueEffect {
public:
    HeightenEffect(float targetHeight, float duration, engine::RectTransform& rect, Callback finished = {});

    std::string_view TypeName() const override { return "HeightenEffect"; }

protected:
    bool HasTarget() const override { return static_cast<bool>(rect_); }
    float Read() const override { return rect_->GetSize().y; }
    void Write(float value) override { rect_->SetSize({rect_->GetSize().x, value}); }

private:
    engine::Ref<engine::RectTransform> rect_;
};

} // namespace match
