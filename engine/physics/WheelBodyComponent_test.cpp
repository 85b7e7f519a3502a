/*
 * Runs the wheel component inside a real runtime with a manual clock and no rendering. The tests
 * set the wheel going, run frames of 0.02 s and compare the wheel's angle with its object's.
 */
#include "engine/physics/WheelBodyComponent.h"

#include "engine/runtime/ManualClock.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class WheelBodyComponentTest : public testing::Test {
protected:
    static Runtime& Started(Runtime& runtime) {
        runtime.AddScene("SelectionMenu", [](Scene&) {});
        runtime.Start();
        return runtime;
    }

    ManualClock clock;
    Runtime runtime{{.clock = &clock, .rendering = false}};
    // Member order matters: the clock must exist before the runtime, and Started must run before
    // the object is created.
    SceneObject& object = Started(runtime).CreateObject("Roulette");
    WheelBodyComponent& wheel = object.AddComponent<WheelBodyComponent>(WheelSettings{1, 1, 0});
};

TEST_F(WheelBodyComponentTest, EachFixedStepTurnsTheWheelAndItsObject) {
    wheel.GetWheel().SetAngularVelocity(100);
    for (int i = 0; i < 10; ++i) runtime.RunFrame(0.02);
    // 100 degrees per second for 10 steps of 0.02 s makes 20 degrees.
    EXPECT_NEAR(wheel.GetWheel().Rotation(), 20, 0.01f);
    EXPECT_NEAR(object.GetTransform().GetLocalEulerAngles().z, 20, 0.01f);
}

TEST_F(WheelBodyComponentTest, ASwitchedOffWheelStandsStill) {
    wheel.GetWheel().SetAngularVelocity(100);
    object.SetActive(false);
    for (int i = 0; i < 10; ++i) runtime.RunFrame(0.02);
    EXPECT_EQ(wheel.GetWheel().Rotation(), 0);
}

TEST_F(WheelBodyComponentTest, ASpinSlowedByItsDragComesToRest) {
    wheel.GetWheel().SetAngularDamping(1);
    wheel.GetWheel().ApplyTorqueForOneStep(2000);
    int frames = 0;
    do {
        // The frame runs before the speed is checked, as the speed is still 0 until a step applies
        // the torque.
        runtime.RunFrame(0.02);
    } while (wheel.GetWheel().AngularVelocity() != 0 && ++frames < 5000);
    EXPECT_LT(frames, 5000);
    EXPECT_NEAR(object.GetTransform().GetLocalEulerAngles().z, wheel.GetWheel().Rotation(), 0.01f);
}

} // namespace
} // namespace engine
