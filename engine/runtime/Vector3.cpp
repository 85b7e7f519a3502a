/*
 * Normalises vectors and interpolates between them, along a line or around the origin. The turning
 * form splits each input into length and unit direction, blends the lengths, rotates the direction
 * and multiplies the two back together. It works in double and returns to float at the end.
 */
#include "engine/runtime/Vector3.h"

#include <algorithm>

namespace engine {
namespace {

struct Dvec {
    double x, y, z;
    Dvec operator+(Dvec o) const { return {x + o.x, y + o.y, z + o.z}; }
    Dvec operator-(Dvec o) const { return {x - o.x, y - o.y, z - o.z}; }
    Dvec operator*(double s) const { return {x * s, y * s, z * s}; }
    double Dot(Dvec o) const { return x * o.x + y * o.y + z * o.z; }
    double Length() const { return std::sqrt(Dot(*this)); }
    Dvec Cross(Dvec o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
};

constexpr double kTiny = 1e-12;

Dvec ToD(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 ToF(Dvec v) { return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)}; }

// Some unit vector at right angles to the unit vector u.
Dvec Perpendicular(Dvec u) {
    // The axis must not be nearly parallel to u, or the cross product would shrink towards zero;
    // for u along x, the y axis is used.
    const Dvec axis = std::fabs(u.x) < 0.9 ? Dvec{1, 0, 0} : Dvec{0, 1, 0};
    const Dvec p = u.Cross(axis);
    return p * (1 / p.Length());
}

} // namespace

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const Dvec da = ToD(a), db = ToD(b);
    const double la = da.Length(), lb = db.Length();
    if (la < kTiny || lb < kTiny) return Lerp(a, b, t);

    const Dvec ua = da * (1 / la), ub = db * (1 / lb);
    // Rounding can push the product just past 1, where acos would return NaN.
    const double cosine = std::clamp(ua.Dot(ub), -1.0, 1.0);
    const double angle = std::acos(cosine);
    const double length = la + (lb - la) * t;
    // Directions that coincide define no plane to turn in, so only the length changes.
    if (angle < 1e-9) return ToF(ua * length);

    // The unit direction at right angles to ua in the plane of the turn; for
    // opposite vectors any such direction is a shortest turn.
    const Dvec across = ub - ua * cosine;
    const double acrossLength = across.Length();
    // For opposite vectors the cosine is -1 and the remainder cancels to almost nothing, too
    // little to normalise.
    const Dvec side = acrossLength > 1e-9 ? across * (1 / acrossLength) : Perpendicular(ua);
    const double turned = angle * t;
    // Halfway from (2, 0, 0) to (0, 4, 0) the length is 3 and the turn 45 degrees, giving about
    // (2.12, 2.12, 0).
    return ToF((ua * std::cos(turned) + side * std::sin(turned)) * length);
}

} // namespace engine
