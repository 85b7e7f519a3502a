#pragma once
// Moves an object's world position to a target over a duration: each step
// places it at the vector slerp (about the world origin) from where it stood
// when the effect was made, at the fraction of the time gone, then counts
// the step's time. The last step leaves it just short; the manager's
// terminate puts it exactly on the target. An object destroyed meanwhile
// ends the effect quietly, without its callback.

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector3.h"
#include "match/Effect.h"

namespace match {

class TranslateEffect : public Effect {
public:
    TranslateEffect(float duration, engine::Vector3 target, engine::SceneObject& object, Callback finished = {});

    void EffectReset() override;
    void EffectTerminate() override;
    void EffectUpdate(float deltaTime) override;
    bool IsFinished() const override { return elapsed_ >= duration_; }
    std::string_view TypeName() const override { return "TranslateEffect"; }

    engine::Vector3 GetTarget() const { return target_; }

private:
    float duration_;
    float elapsed_ = 0;
    engine::Vector3 start_;
    engine::Vector3 target_;
    engine::Ref<engine::SceneObject> object_;
};

} // namespace match
