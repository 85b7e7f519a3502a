/*
 * Steps an effect and, once it is finished, runs its callback first and then removes it, if a
 * manager still holds it.
 */
#include "match/Effect.h"

#include "match/EffectManager.h"

namespace match {

void Effect::EffectFinished() {
    if (manager_) manager_->RemoveEffect(*this, false);
}

void Effect::InnerEffectUpdate(float deltaTime) {
    EffectUpdate(deltaTime);
    if (!IsFinished()) return;
    if (finishedCallback) finishedCallback();
    EffectFinished();
}

} // namespace match
