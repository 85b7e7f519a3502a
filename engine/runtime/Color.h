#pragma once
// A colour with float channels in [0, 1] (red, green, blue, opacity).

#include <cstdint>

namespace engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // From 8-bit channels (0 to 255).
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;

    // Channel-wise straight-line interpolation; t is clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

} // namespace engine
