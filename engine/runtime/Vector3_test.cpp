/*
 * Checks how Vector3 interpolates. A table of cases drives one parameterised test of Slerp, and
 * plain tests cover opposite directions, Lerp and the normalizing of zero. Most results go through
 * ExpectNear, which compares each component within 1e-4 because the expected values are rounded.
 */
#include "engine/runtime/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << "z";
}

struct SlerpCase {
    const char* what;
    Vector3 from;
    Vector3 to;
    float t;
    Vector3 expected;
};

class VectorSlerp : public testing::TestWithParam<SlerpCase> {};

TEST_P(VectorSlerp, TurnsAboutTheOriginAndScalesLinearly) {
    const SlerpCase& c = GetParam();
    SCOPED_TRACE(c.what);
    ExpectNear(Vector3::Slerp(c.from, c.to, c.t), c.expected);
}

// About 0.7071, the sine and cosine of 45 degrees: a unit vector halfway through a quarter turn
// has it in both components.
const float kHalf = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Cases, VectorSlerp,
    testing::Values(
        SlerpCase{"quarter turn halfway", {1, 0, 0}, {0, 1, 0}, 0.5f, {kHalf, kHalf, 0}},
        // A straight line would pass through (2, 2, 0) at length 2.83; the
        // turn keeps the length between 4 and 2 (here 3) on the arc.
        SlerpCase{"length changes linearly", {4, 0, 0}, {0, 2, 0}, 0.5f, {3 * kHalf, 3 * kHalf, 0}},
        SlerpCase{"start", {4, 0, 0}, {0, 2, 0}, 0, {4, 0, 0}},
        SlerpCase{"end", {4, 0, 0}, {0, 2, 0}, 1, {0, 2, 0}},
        SlerpCase{"t clamped below", {4, 0, 0}, {0, 2, 0}, -3, {4, 0, 0}},
        SlerpCase{"t clamped above", {4, 0, 0}, {0, 2, 0}, 3, {0, 2, 0}},
        SlerpCase{"same direction only scales", {1, 1, 0}, {3, 3, 0}, 0.5f, {2, 2, 0}},
        SlerpCase{"from zero is a straight line", {0, 0, 0}, {0, 0, 10}, 0.25f, {0, 0, 2.5f}},
        SlerpCase{"one third of a quarter turn", {0, 0, 2}, {2, 0, 0}, 1.0f / 3, {1, 0, 1.7320508f}}));

// Opposite vectors fix no single plane to turn in, so only what holds for every perpendicular is
// checked: length 1 and nothing left along x.
TEST(VectorSlerp, OppositeDirectionsTurnThroughAPerpendicular) {
    const Vector3 halfway = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(halfway.Length(), 1, 1e-5);
    EXPECT_NEAR(halfway.x, 0, 1e-5);
}

TEST(Vector3, LerpIsStraightAndClamped) {
    // The chord's midpoint; Slerp between the same ends gives about (2.12, 2.12, 0).
    ExpectNear(Vector3::Lerp({4, 0, 0}, {0, 2, 0}, 0.5f), {2, 1, 0});
    // Unclamped, t = 2 would overshoot to (-4, 4, 0).
    ExpectNear(Vector3::Lerp({4, 0, 0}, {0, 2, 0}, 2), {0, 2, 0});
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
}

} // namespace
} // namespace engine
