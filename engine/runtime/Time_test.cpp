/*
 * Checks how real frame times become game time and fixed steps, by running frames on a runtime
 * with rendering off. A counting component records what it sees in its hooks, and the tests
 * compare that, or the clock itself, with expected values. The time scale is set before the frames
 * run, because a frame's game time is worked out when it begins.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Makes the same delta time call from both hooks, since the answer depends on whether a fixed step
// is running.
class StepCounter : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        stepDelta = GetRuntime().GetTime().GetDeltaTime();
    }
    void Update() override { frameDelta = GetRuntime().GetTime().GetDeltaTime(); }
    int steps = 0;
    float stepDelta = 0;
    float frameDelta = 0;
};

struct StepCase {
    float scale;
    double realSeconds;
    int frames;
    int steps;
};

class FixedSteps : public testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, FollowGameTime) {
    const StepCase& c = GetParam();
    Runtime runtime({.rendering = false});
    runtime.GetTime().SetTimeScale(c.scale);
    StepCounter& counter = runtime.CreateObject("c").AddComponent<StepCounter>();
    for (int i = 0; i < c.frames; ++i) runtime.RunFrame(c.realSeconds);
    EXPECT_EQ(counter.steps, c.steps);
}

// Four frames of 0.01 make 0.04 game seconds, so 2 steps; two frames of 0.02 at scale 1.5 make
// 0.06, so 3. The runs of 500 and 1000 frames show that rounding in the running sum does not lose
// a step.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedSteps,
    testing::Values(StepCase{1.5f, 0.02 / 1.5, 1, 1},  // the test host's frame: exactly one step
                    StepCase{1.5f, 0.02 / 1.5, 500, 500}, StepCase{1.0f, 0.02, 1000, 1000},
                    StepCase{1.0f, 0.01, 4, 2},       // half steps accumulate
                    StepCase{1.5f, 0.02, 2, 3},       // 0.03 game seconds a frame
                    StepCase{0.0f, 0.02, 10, 0},      // a stopped clock steps nothing
                    StepCase{1.0f, 5.0, 1, Time::kMaxFixedStepsPerFrame}));

TEST(Time, FrameAndStepDeltasAreInGameTime) {
    Runtime runtime({.rendering = false});
    runtime.GetTime().SetTimeScale(1.5f);
    StepCounter& counter = runtime.CreateObject("c").AddComponent<StepCounter>();
    runtime.RunFrame(0.04);
    // 0.04 real seconds at scale 1.5 are 0.06 game seconds, while a fixed step still reports its
    // own 0.02.
    EXPECT_FLOAT_EQ(counter.frameDelta, 0.06f);
    EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f);
    EXPECT_FLOAT_EQ(runtime.GetTime().GetUnscaledDeltaTime(), 0.04f);
    EXPECT_DOUBLE_EQ(runtime.GetTime().GetRealTimeSinceStartup(), 0.04);
    EXPECT_NEAR(runtime.GetTime().GetTime(), 0.06, 1e-12);
}

TEST(Time, ALongFrameIsCutToTheStepCap) {
    Runtime runtime({.rendering = false});
    runtime.RunFrame(30.0);
    // 30 seconds are cut to 10 steps of 0.02, so game time moves on by only 0.2.
    EXPECT_NEAR(runtime.GetTime().GetTime(), Time::kFixedStepSeconds * Time::kMaxFixedStepsPerFrame, 1e-12);
}

TEST(Time, BadScalesAndDeltasCountAsZero) {
    Runtime runtime({.rendering = false});
    runtime.GetTime().SetTimeScale(-2);
    EXPECT_EQ(runtime.GetTime().GetTimeScale(), 0);
    runtime.GetTime().SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(runtime.GetTime().GetTimeScale(), 0);
    runtime.GetTime().SetTimeScale(1);
    // A negative duration adds no time, but the frame is still counted.
    runtime.RunFrame(-1);
    EXPECT_EQ(runtime.GetTime().GetTime(), 0);
    EXPECT_EQ(runtime.GetTime().GetFrameCount(), 1);
}

} // namespace
} // namespace engine
