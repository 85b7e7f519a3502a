/*
 * Keeps the running tweens in a list and moves them forward once per AdvanceAll call. Each step
 * computes the value from the elapsed time and passes it to the setter; finished, killed and
 * ownerless tweens are then dropped from the list.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

std::vector<std::shared_ptr<Tween>>& Running() {
    // The list shares ownership, so a tween runs on even if the caller drops the pointer. It is
    // per thread: AdvanceAll steps only tweens started on its own thread.
    thread_local std::vector<std::shared_ptr<Tween>> running;
    return running;
}

} // namespace

Tween::Tween(Component& owner, float from, float to, float duration, std::function<void(float)> apply)
    : owner_(owner), from_(from), to_(to), duration_(duration), apply_(std::move(apply)) {}

std::shared_ptr<Tween> Tween::Value(Component& owner, float from, float to, float duration,
                                    std::function<void(float)> apply) {
    auto tween = std::make_shared<Tween>(owner, from, to, duration, std::move(apply));
    Running().push_back(tween);
    return tween;
}

std::shared_ptr<Tween> Tween::SliderValue(Slider& slider, float to, float duration) {
    Ref<Slider> target(slider);
    return Value(slider, slider.GetValue(), to, duration, [target](float value) {
        if (Slider* live = target.Get()) live->SetValue(value);
    });
}

Tween& Tween::OnComplete(std::function<void()> completion) {
    completion_ = std::move(completion);
    return *this;
}

void Tween::Advance(float seconds) {
    elapsed_ += seconds;
    // Capped so that the last step lands on the end: with steps of 0.02 and a duration of 0.095,
    // the fifth reaches 0.1 and counts as 1. A duration of zero finishes on the first step.
    float fraction = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
    apply_(from_ + (to_ - from_) * fraction);
    if (fraction < 1.0f) return;
    playing_ = false;
    if (completion_) completion_();
}

void Tween::AdvanceAll(const Runtime& runtime, float seconds) {
    // Steps a copy, because a setter or completion may start a tween and grow the list during the
    // loop. Such a tween takes its first step in the next call.
    std::vector<std::shared_ptr<Tween>> stepping;
    for (const auto& tween : Running()) {
        Component* owner = tween->owner_.Get();
        if (tween->IsPlaying() && &owner->GetRuntime() == &runtime) stepping.push_back(tween);
    }
    // A step may end others (a completion destroying an owner, a kill).
    for (const auto& tween : stepping)
        if (tween->IsPlaying()) tween->Advance(seconds);
    std::erase_if(Running(), [](const std::shared_ptr<Tween>& tween) { return !tween->IsPlaying(); });
}

} // namespace engine
