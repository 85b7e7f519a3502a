#pragma once
// Fades an interface graphic's alpha to a target over a duration.

#include "engine/runtime/Ref.h"
#include "engine/ui/Graphic.h"
#include "match/ValueEffect.h"

namespace match {

class FadeEffect : public ValueEffect {
public:
    FadeEffect(float targetAlpha, float duration, engine::Graphic& graphic, Callback finished = {});

    std::string_view TypeName() const override { return "FadeEffect"; }

protected:
    bool HasTarget() const override { return static_cast<bool>(graphic_); }
    float Read() const override { return graphic_->color.a; }
    void Write(float value) override { graphic_->color.a = value; }

private:
    engine::Ref<engine::Graphic> graphic_;
};

} // namespace match
