#pragma once
// Small float helpers shared by the runtime and its users.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::FloatMath {

constexpr float Clamp(float value, float low, float high) { return std::clamp(value, low, high); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Straight-line interpolation with t clamped to [0, 1].
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

// The engine's approximate comparison: equal within a millionth of the larger
// magnitude, or within a few float epsilons near zero.
inline bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8);
}

// value wrapped into [0, length).
inline float Repeat(float value, float length) {
    const float r = value - std::floor(value / length) * length;
    return r >= length ? 0.0f : r;
}

} // namespace engine::FloatMath
