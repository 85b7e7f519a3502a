/*
 * The object itself carries the progress: a step reads its current local position and moves it on,
 * and the end is judged by the distance left, not by time. The start and the rates are fixed at
 * construction.
 */
#include "match/LocalTranslateEffect.h"

#include <cmath>

#include "match/EffectStep.h"

namespace match {

// The rates read start_, which works because it is declared before them and so initialised first.
// Moving from 0 to 10 in 2 s gives an axis a rate of 5 units per second.
LocalTranslateEffect::LocalTranslateEffect(float duration, engine::Vector3 target, engine::SceneObject& object,
                                           Callback finished)
    : Effect(std::move(finished)), start_(object.GetTransform().GetLocalPosition()), target_(target),
      rates_(RateOver(start_.x, target.x, duration), RateOver(start_.y, target.y, duration),
             RateOver(start_.z, target.z, duration)),
      object_(object) {}

void LocalTranslateEffect::EffectReset() {
    if (object_) object_->GetTransform().SetLocalPosition(start_);
}

void LocalTranslateEffect::EffectTerminate() {
    if (object_) object_->GetTransform().SetLocalPosition(target_);
}

void LocalTranslateEffect::EffectUpdate(float deltaTime) {
    // Clearing the callback and marking the loss lets IsFinished report the end without touching
    // the destroyed object.
    if (!object_) {
        finishedCallback = nullptr;
        objectLost_ = true;
        return;
    }
    engine::Transform& transform = object_->GetTransform();
    engine::Vector3 at = transform.GetLocalPosition();
    transform.SetLocalPosition({StepToward(at.x, target_.x, rates_.x, deltaTime),
                                StepToward(at.y, target_.y, rates_.y, deltaTime),
                                StepToward(at.z, target_.z, rates_.z, deltaTime)});
}

bool LocalTranslateEffect::IsFinished() const {
    if (objectLost_ || !object_) return true;
    engine::Vector3 at = object_->GetTransform().GetLocalPosition();
    return std::abs(at.x - target_.x) <= kCloseEnough && std::abs(at.y - target_.y) <= kCloseEnough &&
           std::abs(at.z - target_.z) <= kCloseEnough;
}

} // namespace match
