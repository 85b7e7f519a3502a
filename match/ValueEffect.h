#pragma once
// Base of the effects that move one number of a component (an alpha, a
// width, a height) toward a target at the rate that covers the distance in
// the duration, stopping on the target; finished once within 0.001 of it.
// A kind binds its component, then calls Begin, which takes the start
// value. A component destroyed meanwhile ends the effect quietly, without
// its callback.

#include "match/Effect.h"

namespace match {

class ValueEffect : public Effect {
public:
    static constexpr float kCloseEnough = 0.001f;

    void EffectReset() override;
    void EffectTerminate() override;
    void EffectUpdate(float deltaTime) override;
    bool IsFinished() const override;

    float GetTarget() const { return target_; }

protected:
    ValueEffect(float target, float duration, Callback finished);
    void Begin();

    virtual bool HasTarget() const = 0;
    virtual float Read() const = 0;
    virtual void Write(float value) = 0;

private:
    float target_;
    float duration_;
    float start_ = 0;
    float rate_ = 0;
    bool targetLost_ = false;
};

} // namespace match
