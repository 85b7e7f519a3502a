#pragma once
// Turns an object's world rotation to a target over a duration: each step
// sets the quaternion slerp from the rotation it had when the effect was
// made, at the fraction of the time gone, then counts the step's time; it
// finishes and snaps to the target as the translation does.

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "match/Effect.h"

namespace match {

class RotateEffect : public Effect {
public:
    RotateEffect(float duration, engine::Quaternion target, engine::SceneObject& object, Callback finished = {});

    void EffectReset() override;
    void EffectTerminate() override;
    void EffectUpdate(float deltaTime) override;
    bool IsFinished() const override { return elapsed_ >= duration_; }
    std::string_view TypeName() const override { return "RotateEffect"; }

    engine::Quaternion GetTarget() const { return target_; }

private:
    float duration_;
    float elapsed_ = 0;
    engine::Quaternion start_;
    engine::Quaternion target_;
    engine::Ref<engine::SceneObject> object_;
};

} // namespace match
