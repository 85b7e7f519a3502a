/*
 * Moves a quad's colour channel by channel towards a target, at rates fixed when the effect is
 * made. Each update writes straight into the quad's material, and IsFinished reads the colour back
 * from there, so no progress is stored here. The quad may vanish at any time, so each use of it is
 * preceded by a test.
 */
#include "match/ChangeColorEffect.h"

#include <cmath>

#include "match/EffectStep.h"

namespace match {

namespace {

// Going from 0 to 0.05 in 10 seconds is a rate of 0.005, so that channel takes its target in the
// first update.
constexpr float kSmallestRate = 0.01f;

bool Near(float a, float b) { return std::abs(a - b) <= ChangeColorEffect::kCloseEnough; }

} // namespace

ChangeColorEffect::ChangeColorEffect(float duration, engine::Color target, engine::QuadRenderer& quad,
                                     Callback finished)
    : Effect(std::move(finished)), duration_(duration), start_(quad.material.color), target_(target), quad_(quad) {
    // Called from a constructor, so this class's version runs even when a derived class overrides
    // it.
    CalculateDifference();
}

void ChangeColorEffect::CalculateDifference() {
    rates_ = {RateOver(start_.r, target_.r, duration_), RateOver(start_.g, target_.g, duration_),
              RateOver(start_.b, target_.b, duration_), RateOver(start_.a, target_.a, duration_)};
}

float ChangeColorEffect::AddPigmentation(float adition, float actual, float objetive, float deltaTime) {
    // The size is compared, since a falling channel has a negative rate.
    if (std::abs(adition) < kSmallestRate) return objetive;
    return StepToward(actual, objetive, adition, deltaTime);
}

void ChangeColorEffect::EffectReset() {
    if (quad_) quad_->material.color = start_;
}

void ChangeColorEffect::EffectTerminate() {
    if (quad_) quad_->material.color = target_;
}

void ChangeColorEffect::EffectUpdate(float deltaTime) {
    if (!quad_) {
        // Dropped before the effect counts as finished, so that its end calls nobody.
        finishedCallback = nullptr;
        quadLost_ = true;
        return;
    }
    engine::Color& color = quad_->material.color;
    color = {AddPigmentation(rates_.r, color.r, target_.r, deltaTime),
             AddPigmentation(rates_.g, color.g, target_.g, deltaTime),
             AddPigmentation(rates_.b, color.b, target_.b, deltaTime),
             AddPigmentation(rates_.a, color.a, target_.a, deltaTime)};
}

bool ChangeColorEffect::IsFinished() const {
    // The quad is tested as well as the flag, because it can vanish after the last update.
    if (quadLost_ || !quad_) return true;
    const engine::Color& color = quad_->material.color;
    return Near(color.r, target_.r) && Near(color.g, target_.g) && Near(color.b, target_.b) && Near(color.a, target_.a);
}

} // namespace match
