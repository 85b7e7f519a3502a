/*
 * Progress is kept as elapsed time, so the end depends on the clock and not on the rotation
 * reached.
 */
#include "match/RotateEffect.h"

namespace match {

RotateEffect::RotateEffect(float duration, engine::Quaternion target, engine::SceneObject& object, Callback finished)
    : Effect(std::move(finished)), duration_(duration), start_(object.GetTransform().GetRotation()), target_(target),
      object_(object) {}

void RotateEffect::EffectReset() {
    if (object_) object_->GetTransform().SetRotation(start_);
}

void RotateEffect::EffectTerminate() {
    elapsed_ = duration_;
    if (object_) object_->GetTransform().SetRotation(target_);
}

// The time is added after turning: steps of 0.25 s over 1 s set fractions 0, 0.25, 0.5 and 0.75,
// and EffectTerminate supplies the exact target.
void RotateEffect::EffectUpdate(float deltaTime) {
    if (!object_) {
        finishedCallback = nullptr;
        elapsed_ = duration_;
        return;
    }
    float fraction = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    object_->GetTransform().SetRotation(engine::Quaternion::Slerp(start_, target_, fraction));
    elapsed_ += deltaTime;
}

} // namespace match
