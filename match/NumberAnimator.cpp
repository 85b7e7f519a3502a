/*
 * Requests fill a slot of the pool, and Update advances the running slots and writes their texts
 * until their time is up.
 */
#include "match/NumberAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AudioManager.h"
#include "core/PersistenceHelper.h"
#include "engine/runtime/Runtime.h"

namespace match {

namespace {

thread_local NumberAnimator* instance = nullptr;

} // namespace

NumberAnimator::~NumberAnimator() {
    // Another animator may have awoken since and taken the place; only the current one clears it.
    if (instance == this) instance = nullptr;
}

NumberAnimator* NumberAnimator::Get() { return instance; }

void NumberAnimator::Awake() {
    instance = this;
    Anims.assign(kPoolSize, NumberAnim{});
}

void NumberAnimator::Animate(engine::Text& t, float from, float to, float time, bool isMoney, float aceel) {
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->PlaySfx("Cash");
    auto idle = std::find_if(Anims.begin(), Anims.end(), [](const NumberAnim& anim) { return !anim.running; });
    // Growing the vector can move its elements, so references to earlier counts must not be kept
    // across a call.
    NumberAnim& anim = idle != Anims.end() ? *idle : Anims.emplace_back();
    anim = NumberAnim{t, true, from, to, 0, time, aceel, isMoney};
}

void NumberAnimator::CancelAnimation(const engine::Text& textObject) {
    for (NumberAnim& anim : Anims)
        if (anim.text.Get() == &textObject) anim.running = false;
}

bool NumberAnimator::IsIdle() const {
    return std::none_of(Anims.begin(), Anims.end(), [](const NumberAnim& anim) { return anim.running; });
}

// From 0 to 100 over 1 s at speed 2, a quarter second of game time brings T to 0.5 and writes 50.
// Clamping makes the last write exactly the target, before the count goes idle; a length of 0 gets
// there in one update.
void NumberAnimator::Update() {
    float seconds = GetRuntime().GetTime().GetDeltaTime();
    for (NumberAnim& anim : Anims) {
        if (!anim.running) continue;
        anim.T += seconds * anim.Aceel;
        float done = anim.TotalTime > 0 ? std::clamp(anim.T / anim.TotalTime, 0.0f, 1.0f) : 1.0f;
        Write(anim, anim.from + (anim.to - anim.from) * done);
        if (anim.TotalTime <= anim.T) anim.running = false;
    }
}

void NumberAnimator::Write(const NumberAnim& anim, float value) {
    // A count whose text is destroyed runs on silently until its time ends.
    if (!anim.text) return;
    auto whole = static_cast<std::int32_t>(std::lround(value));
    anim.text->SetText(anim.IsMoney ? PersistenceHelper::ToMoneyFormat(whole) : std::to_string(whole));
}

} // namespace match
