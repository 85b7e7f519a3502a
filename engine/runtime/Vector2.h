/*
 * Plain value type whose arithmetic works component by component and returns new values, with the
 * compound assignments built on those same operators.
 */
#pragma once
// A 2D point or direction in float components (anchored positions, pointer
// positions, 2D physics).

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: zero gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares floats exactly, without tolerance, so computed results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // Straight-line interpolation; t is clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Keeps the result between the two ends: from 2 to 6, a t of 0.25 gives 3, and 1.5 gives 6
        // rather than 8.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
};

// Lets the factor stand on the left as well.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace engine
