/*
 * Checks curve values between the keys, at them and beyond both ends, and for a curve without
 * keys.
 */
#include "engine/ui/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsOutside) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease({Keyframe{1, 1}, Keyframe{0, 0}}); // flat tangents, given out of order
    struct Case {
        const AnimationCurve& curve;
        float time, value;
    };
    // With flat tangents the value from 0 to 1 is 3s^2 - 2s^3: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    const Case cases[] = {
        {line, -1, 0}, {line, 0, 0}, {line, 0.5f, 2.5f}, {line, 2, 10}, {line, 5, 10},
        {ease, 0.5f, 0.5f}, {ease, 0.25f, 0.15625f}, {ease, 1, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

} // namespace
} // namespace engine
