#pragma once
// The step the rate-driven effects share: a value moves toward its target by
// a fixed rate per second and stops on the target instead of passing it.

#include <algorithm>

namespace match {

// The value after `seconds` at `ratePerSecond` (the sign gives the
// direction), held at the target once reached or passed.
inline float StepToward(float value, float target, float ratePerSecond, float seconds) {
    float next = value + ratePerSecond * seconds;
    return ratePerSecond >= 0 ? std::min(next, target) : std::max(next, target);
}

// The per-second rate that covers start to target in `duration`; a duration
// of 0 or less reaches the target in one step.
inline float RateOver(float start, float target, float duration) {
    constexpr float kOneStepRate = 1e9f;
    if (duration > 0) return (target - start) / duration;
    return target >= start ? kOneStepRate : -kOneStepRate;
}

} // namespace match
