/*
 * Works out the object's position from the elapsed time and a start point read at construction, so
 * a move made by other code during the effect is overwritten by the next step.
 */
#include "match/TranslateEffect.h"

namespace match {

TranslateEffect::TranslateEffect(float duration, engine::Vector3 target, engine::SceneObject& object, Callback finished)
    : Effect(std::move(finished)), duration_(duration), start_(object.GetTransform().GetPosition()), target_(target),
      object_(object) {}

void TranslateEffect::EffectReset() {
    if (object_) object_->GetTransform().SetPosition(start_);
}

void TranslateEffect::EffectTerminate() {
    elapsed_ = duration_;
    if (object_) object_->GetTransform().SetPosition(target_);
}

void TranslateEffect::EffectUpdate(float deltaTime) {
    if (!object_) {
        // Dropping the callback and filling up the elapsed time lets IsFinished turn true with
        // nobody notified.
        finishedCallback = nullptr;
        elapsed_ = duration_;
        return;
    }
    // The time is added after the move: with a duration of 1 and steps of 0.25 the object is
    // placed at 0, 0.25, 0.5 and 0.75. A duration of zero avoids the division.
    float fraction = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    object_->GetTransform().SetPosition(engine::Vector3::Slerp(start_, target_, fraction));
    elapsed_ += deltaTime;
}

} // namespace match
