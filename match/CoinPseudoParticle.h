#pragma once
// One flying coin: launched from one point of the panel to another after a
// delay, it pops in (its animator's trigger "start"), flies there in 0.7 s
// with a sideways wobble of its own random size, then parks out of sight
// and hides. Points are anchored positions of the coins' layer.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"

namespace match {

class CoinPseudoParticle : public engine::Component {
public:
    static constexpr engine::Vector2 kParked{-257, -40};

    // Sideways offset over the flight (t from 0 to 1), in canvas units.
    engine::AnimationCurve xCurve;
    float timeTotal = 0.7f;
    float timeCurrent = 0;
    float MinRandomDisplacement = 0.1f;
    float MaxRandomDisplacement = 1;
    float RandomDispersion = 1;
    engine::Vector2 StartPos;
    engine::Vector2 EndPos;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Animator> animator;

    void Launch(engine::Vector2 startPos, engine::Vector2 endPos, float SpawnInTime);
    // Starts the flight, only while the coin is shown.
    void StartMoveParticle();
    bool IsFlying() const { return flying_; }

    void Update() override;

private:
    bool flying_ = false;
    float displacement_ = 0;
};

} // namespace match
