/*
 * Moves one coin along a straight line with a sideways offset. Launch stores both ends and shows
 * the object, the delayed StartMoveParticle rewinds the clock, draws the size of the offset and
 * raises flying_, and Update then moves the coin until its time is up.
 */
#include "match/CoinPseudoParticle.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace match {

void CoinPseudoParticle::Launch(engine::Vector2 startPos, engine::Vector2 endPos, float SpawnInTime) {
    GetObject().SetActive(true);
    StartPos = startPos;
    EndPos = endPos;
    Invoke("StartMoveParticle", SpawnInTime, [this] { StartMoveParticle(); });
}

void CoinPseudoParticle::StartMoveParticle() {
    if (!IsActiveAndEnabled()) return;
    if (animator) animator->SetTrigger("start");
    timeCurrent = 0;
    displacement_ = GetRuntime().GetRandom().Range(MinRandomDisplacement, MaxRandomDisplacement);
    flying_ = true;
    rect->SetAnchoredPosition(StartPos);
}

void CoinPseudoParticle::Update() {
    if (!flying_) return;
    if (timeCurrent < timeTotal) {
        timeCurrent += GetRuntime().GetTime().GetDeltaTime();
        float t = timeCurrent / timeTotal;
        float along = std::clamp(t, 0.0f, 1.0f);
        rect->SetAnchoredPosition(
            {StartPos.x + (EndPos.x - StartPos.x) * along + xCurve.Evaluate(t) * displacement_ * RandomDispersion,
             StartPos.y + (EndPos.y - StartPos.y) * along});
    }
    // Tested in the same frame as the step above; a timeTotal of 0 skips the division and parks at
    // once.
    if (timeCurrent >= timeTotal) {
        flying_ = false;
        rect->SetAnchoredPosition(kParked);
        GetObject().SetActive(false);
    }
}

} // namespace match
