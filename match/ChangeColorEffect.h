#pragma once
// Turns the colour of a world quad (a flat picture of the 3D world) to a
// target over a duration: each channel moves at the rate that covers its
// distance in the duration; a channel whose rate is below 0.01 in size, or
// that reached or passed its target, takes the target. Finished once every
// channel is within 0.01 of it. A quad destroyed meanwhile ends the effect
// quietly, without its callback.

#include "engine/render/QuadRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "match/Effect.h"

namespace match {

class ChangeColorEffect : public Effect {
public:
    static constexpr float kCloseEnough = 0.01f;

    ChangeColorEffect(float duration, engine::Color target, engine::QuadRenderer& quad, Callback finished = {});

    void EffectReset() override;
    void EffectTerminate() override;
    void EffectUpdate(float deltaTime) override;
    bool IsFinished() const override;
    std::string_view TypeName() const override { return "ChangeColorEffect"; }

    // The per-second rate of each channel, from the start and target colours.
    virtual void CalculateDifference();
    // One channel's step: `actual` moved by `adition` per second, or the
    // target when the rate is too small or the step reaches or passes it.
    virtual float AddPigmentation(float adition, float actual, float objetive, float deltaTime);

    engine::Color GetTarget() const { return target_; }

private:
    float duration_;
    engine::Color start_;
    engine::Color target_;
    engine::Color rates_;
    engine::Ref<engine::QuadRenderer> quad_;
    bool quadLost_ = false;
};

} // namespace match
