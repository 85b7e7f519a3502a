#pragma once
// Moves an object's local position to a target over a duration: each axis
// moves at the rate that covers its distance in the duration and stops on
// its target; finished once every axis is within 0.001 of it. An object
// destroyed meanwhile ends the effect quietly, without its callback.

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector3.h"
#include "match/Effect.h"

namespace match {

class LocalTranslateEffect : public Effect {
public:
    static constexpr float kCloseEnough = 0.001f;

    LocalTranslateEffect(float duration, engine::Vector3 target, engine::SceneObject& object, Callback finished = {});

    void EffectReset() override;
    void EffectTerminate() override;
    void EffectUpdate(float deltaTime) override;
    bool IsFinished() const override;
    std::string_view TypeName() const override { return "LocalTranslateEffect"; }

    engine::Vector3 GetTarget() const { return target_; }

private:
    engine::Vector3 start_;
    engine::Vector3 target_;
    engine::Vector3 rates_;
    engine::Ref<engine::SceneObject> object_;
    bool objectLost_ = false;
};

} // namespace match
