/*
 * Moves a number by reading its current value from the component on every step, so the progress
 * lives in the component and not in a time counter. The derived class supplies the access through
 * HasTarget, Read and Write.
 */
#include "match/ValueEffect.h"

#include <cmath>

#include "match/EffectStep.h"

namespace match {

ValueEffect::ValueEffect(float target, float duration, Callback finished)
    : Effect(std::move(finished)), target_(target), duration_(duration) {}

void ValueEffect::Begin() {
    if (!HasTarget()) return;
    start_ = Read();
    // The rate is fixed once from the starting distance; later steps reuse it.
    rate_ = RateOver(start_, target_, duration_);
}

void ValueEffect::EffectReset() {
    if (HasTarget()) Write(start_);
}

void ValueEffect::EffectTerminate() {
    if (HasTarget()) Write(target_);
}

void ValueEffect::EffectUpdate(float deltaTime) {
    if (!HasTarget()) {
        finishedCallback = nullptr;
        // Keeps the effect finished from here on, whatever HasTarget says later.
        targetLost_ = true;
        return;
    }
    Write(StepToward(Read(), target_, rate_, deltaTime));
}

bool ValueEffect::IsFinished() const {
    if (targetLost_ || !HasTarget()) return true;
    return std::abs(Read() - target_) <= kCloseEnough;
}

} // namespace match
