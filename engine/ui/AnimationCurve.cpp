/*
 * Evaluates key-framed curves by clamping outside the keys and blending the two neighbouring keys
 * inside them. The constructor's sort is what lets Evaluate take the first and last keys as the
 * range and use a binary search.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // From (0, 0) to (2, 10) the slope is 5; equal times would divide by zero.
    float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0.0f;
    return AnimationCurve({Keyframe{startTime, startValue, slope, slope}, Keyframe{endTime, endValue, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after time; the returns above ensure that it exists and has a key before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
    // Cubic Hermite: the two values and the two slopes, scaled to the span.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

} // namespace engine
