#pragma once
// A one-value tween: moves a value from a start to an end over a duration of
// game time with a linear ease, hands every step to a setter, and calls its
// completion once, after the last step. It belongs to a component and ends
// silently when that component is destroyed, or when killed.

#include <functional>
#include <memory>

#include "engine/runtime/Ref.h"

namespace engine {

class Component;
class Runtime;
class Slider;

class Tween {
public:
    static std::shared_ptr<Tween> Value(Component& owner, float from, float to, float duration,
                                        std::function<void(float)> apply);
    // The slider's value from where it stands to `to` (each step notifies
    // like any change of the value).
    static std::shared_ptr<Tween> SliderValue(Slider& slider, float to, float duration);

    Tween& OnComplete(std::function<void()> completion);
    // Stops where it stands, without the completion.
    void Kill() { playing_ = false; }
    bool IsPlaying() const { return playing_ && owner_; }

    // The animators stage: every running tween of the runtime steps.
    static void AdvanceAll(const Runtime& runtime, float seconds);

    Tween(Component& owner, float from, float to, float duration, std::function<void(float)> apply);

private:
    void Advance(float seconds);

    Ref<Component> owner_;
    float from_, to_, duration_;
    float elapsed_ = 0;
    bool playing_ = true;
    std::function<void(float)> apply_;
    std::function<void()> completion_;
};

} // namespace engine
