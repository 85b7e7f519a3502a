#pragma once
// Widens (or narrows) an interface rectangle to a target width over a duration.

#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"
#include "match/ValueEffect.h"

namespace match {

class WidenEffect : public ValueEffect {
public:
    WidenEffect(float targetWidth, float duration, engine::RectTransform& rect, Callback finished = {});

    std::string_view TypeName() const override { return "WidenEffect"; }

protected:
    bool HasTarget() const override { return static_cast<bool>(rect_); }
    float Read() const override { return rect_->GetSize().x; }
    void Write(float value) override { rect_->SetSize({value, rect_->GetSize().y}); }

private:
    engine::Ref<engine::RectTransform> rect_;
};

} // namespace match
