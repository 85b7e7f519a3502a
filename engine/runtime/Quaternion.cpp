/*
 * Builds rotations from angles, combines and blends them, and reads angles back. Trigonometry runs
 * in double and is narrowed to float at the end, which keeps the rounding error well below the
 * snap used on read-back. EulerAngles, Angle and Slerp normalize their inputs first, while the two
 * products use the components as they stand.
 */
#include "engine/runtime/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kRadians = std::numbers::pi / 180.0;
// Read-back angles this close to a multiple of 90 degrees are that multiple.
constexpr double kRightAngleSnap = 5e-4;

// Wraps into [0, 360): -90 becomes 270. The snap can round up to 360, as 359.9997 does, and adding
// 360 to a tiny negative angle can also give 360, so the last line folds that to 0.
double NormalizedDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    const double nearestRight = std::round(wrapped / 90.0) * 90.0;
    if (std::fabs(wrapped - nearestRight) < kRightAngleSnap) wrapped = nearestRight;
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

Quaternion FromDoubles(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Quaternions hold half angles: Euler(0, 0, 90) uses 45 degrees and gives about (0, 0, 0.7071,
    // 0.7071).
    const double hx = xDegrees * kRadians / 2, hy = yDegrees * kRadians / 2, hz = zDegrees * kRadians / 2;
    const double cx = std::cos(hx), sx = std::sin(hx);
    const double cy = std::cos(hy), sy = std::sin(hy);
    const double cz = std::cos(hz), sz = std::sin(hz);
    // Rotation about y, times about x, times about z.
    return FromDoubles(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                       cy * cx * cz + sy * sx * sz);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    // Without a direction there is no axis to turn about, so the result is no rotation.
    if (unit == Vector3::Zero()) return Identity();
    const double half = degrees * kRadians / 2;
    const double s = std::sin(half);
    return FromDoubles(unit.x * s, unit.y * s, unit.z * s, std::cos(half));
}

// x comes from an arctangent with a non-negative second argument, so it lies within 90 degrees of
// 0 before wrapping. Other inputs read back as different angles for the same rotation: (120, 0, 0)
// gives (60, 180, 180).
Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const double x2 = q.x, y2 = q.y, z2 = q.z, w2 = q.w;
    // The rotation matrix entries the z-x-y decomposition needs.
    const double m00 = 1 - 2 * (y2 * y2 + z2 * z2);
    const double m02 = 2 * (x2 * z2 + w2 * y2);
    const double m10 = 2 * (x2 * y2 + w2 * z2);
    const double m11 = 1 - 2 * (x2 * x2 + z2 * z2);
    const double m12 = 2 * (y2 * z2 - w2 * x2);
    const double m20 = 2 * (x2 * z2 - w2 * y2);
    const double m22 = 1 - 2 * (x2 * x2 + y2 * y2);

    // This is the size of the cosine of x. Near zero, the entries that normally give y and z
    // vanish as well, and their arctangents would be noise.
    const double cosX = std::hypot(m10, m11);
    const double ax = std::atan2(-m12, cosX);
    double ay, az;
    if (cosX > 1e-6) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: only y and z together are defined.
        ay = std::atan2(-m20, m00);
        // The whole remaining turn goes into y: Euler(90, 50, 20) reads back as (90, 30, 0).
        az = 0;
    }
    return {static_cast<float>(NormalizedDegrees(ax * kDegrees)), static_cast<float>(NormalizedDegrees(ay * kDegrees)),
            static_cast<float>(NormalizedDegrees(az * kDegrees))};
}

Quaternion Quaternion::Normalized() const {
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    // A length near zero has no usable direction, and dividing by it would give huge or undefined
    // components.
    if (length < 1e-12) return Identity();
    return FromDoubles(x / length, y / length, z / length, w / length);
}

// The order matters: applied to a vector, the product turns it by o first and then by this
// rotation.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// A shorter form of q * v * inverse(q) that holds only for a unit quaternion; another length would
// distort the vector.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as the same rotation, and the cap keeps rounding from
    // pushing the dot product above 1, where acos gives NaN.
    const double dot = std::min(std::fabs(double(Dot(a.Normalized(), b.Normalized()))), 1.0);
    // The dot product is the cosine of half the angle: rotations 90 degrees apart give about
    // 0.7071, so acos yields 45, doubled to 90.
    const double angle = 2 * std::acos(dot) * kDegrees;
    return angle < 1e-3 ? 0.0f : static_cast<float>(angle);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    const double f = std::clamp(double(t), 0.0, 1.0);
    const Quaternion from = a.Normalized();
    Quaternion to = b.Normalized();
    double cosine = Dot(from, to);
    if (cosine < 0) { // q and -q are the same rotation: take the shorter arc
        to = {-to.x, -to.y, -to.z, -to.w};
        cosine = -cosine;
    }
    double wa, wb;
    // For nearly equal rotations the sine below approaches 0, so linear weights replace the
    // division.
    if (cosine > 0.9999995) {
        wa = 1 - f;
        wb = f;
    } else {
        const double angle = std::acos(std::min(cosine, 1.0));
        const double s = std::sin(angle);
        // Halfway between rotations 90 degrees apart, angle is 45 degrees and both weights are
        // sin(22.5) / sin(45), about 0.541.
        wa = std::sin((1 - f) * angle) / s;
        wb = std::sin(f * angle) / s;
    }
    return FromDoubles(wa * from.x + wb * to.x, wa * from.y + wb * to.y, wa * from.z + wb * to.z,
                       wa * from.w + wb * to.w)
        .Normalized();
}

} // namespace engine
