/*
 * Checks the wheel by stepping it directly, without a runtime. Most expected values follow from
 * speed times step length, or from torque over inertia times step length. The loops that wait for
 * a stop have a step limit, so a wheel that keeps turning fails the test instead of hanging it.
 */
#include "engine/physics/WheelBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr float Step = 0.02f;
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// WheelBody can't be copied or moved; this works because the returned temporary is built directly
// in the caller's variable.
WheelBody Wheel(float inertia, float damping) { return WheelBody({1, inertia, damping}); }

TEST(WheelBody, ATorqueActsForOneStepOnly) {
    WheelBody wheel = Wheel(10, 0);
    wheel.ApplyTorqueForOneStep(1000);
    wheel.Step(Step);
    // 1000 / 10 * 0.02 gives 2 radians per second, about 114.6 degrees per second.
    const float expected = 1000.0f / 10 * Step * DegreesPerRadian;
    EXPECT_NEAR(wheel.AngularVelocity(), expected, 0.01f);
    wheel.Step(Step);
    EXPECT_NEAR(wheel.AngularVelocity(), expected, 0.01f) << "without damping the speed holds";
}

TEST(WheelBody, ANegativeTorqueTurnsItTheOtherWay) {
    WheelBody wheel = Wheel(10, 0);
    wheel.ApplyTorqueForOneStep(-1000);
    wheel.Step(Step);
    EXPECT_LT(wheel.AngularVelocity(), 0);
}

TEST(WheelBody, DampingSlowsItUntilItStops) {
    WheelBody wheel = Wheel(10, 1);
    wheel.ApplyTorqueForOneStep(3000);
    wheel.Step(Step);
    float previous = wheel.AngularVelocity();
    int steps = 1;
    // Comparing with exactly 0 works because Box2D zeroes the speed when it puts a slow body to
    // sleep; damping by itself just scales the speed down a little each step.
    while (wheel.AngularVelocity() != 0 && steps < 5000) {
        wheel.Step(Step);
        ++steps;
        ASSERT_LE(wheel.AngularVelocity(), previous) << "step " << steps;
        previous = wheel.AngularVelocity();
    }
    EXPECT_EQ(wheel.AngularVelocity(), 0) << "still turning after " << steps << " steps";
    const float stoppedAt = wheel.Rotation();
    for (int i = 0; i < 50; ++i) wheel.Step(Step);
    EXPECT_EQ(wheel.Rotation(), stoppedAt);
}

TEST(WheelBody, AGrowingDragStopsASpinSoonerThanAFixedOne) {
    auto stepsToStop = [](bool growing) {
        WheelBody wheel = Wheel(1, 1);
        wheel.ApplyTorqueForOneStep(3000);
        int steps = 0;
        do {
            // Adds 0.006 before each step, so the damping is 1.006 in the first step and 1.6 in
            // the hundredth.
            if (growing) wheel.SetAngularDamping(wheel.AngularDamping() + Step * 0.3f);
            wheel.Step(Step);
            ++steps;
        } while (wheel.AngularVelocity() != 0 && steps < 10000);
        return steps;
    };
    const int fixed = stepsToStop(false);
    const int growing = stepsToStop(true);
    EXPECT_LT(fixed, 10000);
    EXPECT_LT(growing, fixed);
}

TEST(WheelBody, SettingTheSpeedToZeroStopsItWhereItIs) {
    WheelBody wheel = Wheel(1, 0);
    wheel.SetAngularVelocity(90);
    for (int i = 0; i < 10; ++i) wheel.Step(Step);
    // 90 degrees per second over 10 steps of 0.02 s is 18 degrees.
    EXPECT_NEAR(wheel.Rotation(), 18, 0.01f);
    wheel.SetAngularVelocity(0);
    wheel.Step(Step);
    EXPECT_NEAR(wheel.Rotation(), 18, 0.01f);
}

// Turning either way for several whole turns, the angle always reads in
// [0, 360) and follows the speed.
TEST(WheelBody, TheAngleStaysWithinOneTurn) {
    // At 720 the wheel turns 14.4 degrees a step, 12 whole turns in all; at -0.001 it stays a hair
    // below zero, which must read as just under 360.
    for (const float speed : {720.0f, -720.0f, -0.001f}) {
        WheelBody wheel = Wheel(1, 0);
        wheel.SetAngularVelocity(speed);
        double turned = 0;
        for (int i = 0; i < 300; ++i) {
            wheel.Step(Step);
            turned += static_cast<double>(speed) * Step;
            const float rotation = wheel.Rotation();
            ASSERT_GE(rotation, 0.0f) << speed;
            ASSERT_LT(rotation, 360.0f) << speed;
            // The inner fmod can be negative, so a turn is added and folded again: -14.4 becomes
            // 345.6.
            const double expected = std::fmod(std::fmod(turned, 360.0) + 360.0, 360.0);
            const double difference = std::fabs(rotation - expected);
            // Measures the shorter way round, so that 359.99 and 0.01 count as 0.02 apart.
            ASSERT_LT(std::min(difference, 360 - difference), 0.05) << speed << " at step " << i;
        }
    }
}

TEST(WheelBody, SettingTheAngleTurnsItThereAndKeepsItsSpeed) {
    for (const auto& [set, read] : {std::pair{300.0f, 300.0f}, {25.0f, 25.0f}, {-30.0f, 330.0f}, {400.0f, 40.0f}}) {
        WheelBody wheel = Wheel(1, 0);
        wheel.SetAngularVelocity(50);
        // Comes after the speed is set, to show that a jump in angle leaves the speed alone.
        wheel.SetRotation(set);
        EXPECT_NEAR(wheel.Rotation(), read, 0.01f) << set;
        EXPECT_NEAR(wheel.AngularVelocity(), 50, 0.01f) << set;
    }
}

TEST(WheelBody, SettingsMustBePositive) {
    EXPECT_THROW(WheelBody({0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(WheelBody({1, 0, 1}), std::invalid_argument);
    EXPECT_THROW(WheelBody({1, -1, 1}), std::invalid_argument);
}

} // namespace
} // namespace engine
