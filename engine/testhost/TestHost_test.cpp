/*
 * Checks the host's promises: one fixed step per frame at any time scale, waits that stop early or
 * explain themselves, input, log capture, repeatable draws and class-wide resets. Small components
 * defined here count updates, change the scale or leave work pending, and the tests read their
 * effect after running frames. Tests that register a reset also unregister it, because
 * registrations outlive the host.
 */
#include "engine/testhost/TestHost.h"

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/testhost/ClassWideReset.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Fixed steps and frames are counted apart, so a frame with no step, or with two, shows up as a
// difference between them.
class StepCounter : public Component {
public:
    void FixedUpdate() override { ++steps; }
    void Update() override { ++frames; }
    int steps = 0;
    int frames = 0;
};

TEST(TestHost, EveryFrameIsExactlyOneFixedStepAtAnyScale) {
    for (float scale : {1.5f, 1.0f, 0.5f, 3.0f}) {
        SCOPED_TRACE(scale);
        TestHost host;
        host.GetRuntime().GetTime().SetTimeScale(scale);
        StepCounter& counter = host.GetRuntime().CreateObject("c").AddComponent<StepCounter>();
        const TimePoint start = host.GetClock().UtcNow();
        host.RunGameSeconds(1.0);
        // One game second at 0.02 per frame is 50 frames whatever the scale. What varies is real
        // time: at 1.5 the 50 frames take about 0.667 s on the wall clock.
        EXPECT_EQ(counter.frames, 50);
        EXPECT_EQ(counter.steps, 50);
        EXPECT_NEAR(host.GetRuntime().GetTime().GetTime(), 1.0, 1e-9);
        const double real = std::chrono::duration<double>(host.GetClock().UtcNow() - start).count();
        EXPECT_NEAR(real, 1.0 / scale, 1e-6) << "the wall clock follows real time";
    }
}

TEST(TestHost, AScaleChangeMidRunKeepsOneStepPerFrame) {
    TestHost host;
    class Speeder : public Component {
    public:
        // Awake runs while the component is being added, so the scale changes between the third
        // and the fourth frame.
        void Awake() override { GetRuntime().GetTime().SetTimeScale(1.5f); }
    };
    StepCounter& counter = host.GetRuntime().CreateObject("c").AddComponent<StepCounter>();
    host.RunFrames(3);
    host.GetRuntime().CreateObject("app").AddComponent<Speeder>();
    host.RunFrames(3);
    // The later frames last about 0.0133 real seconds in place of 0.02, yet each still makes one
    // step: 3 + 3.
    EXPECT_EQ(counter.steps, 6);
}

TEST(TestHost, RunUntilStopsAsSoonAsTheConditionHolds) {
    TestHost host;
    StepCounter& counter = host.GetRuntime().CreateObject("c").AddComponent<StepCounter>();
    EXPECT_TRUE(host.RunUntil([] { return true; }, 5));
    EXPECT_EQ(counter.frames, 0) << "no frame runs for a condition that already holds";
    // The limit of 5 game seconds allows 250 frames; the run stops after the seventh because the
    // condition is tested before the next one starts.
    EXPECT_TRUE(host.RunUntil([&] { return counter.frames == 7; }, 5));
    EXPECT_EQ(counter.frames, 7);
}

class Dialog : public Component {
public:
    Routine CloseWhenDone() {
        // This condition stays false, so the routine is still open when the report is made.
        co_await WaitUntil([] { return false; });
    }
    // Leaves three kinds of pending work: a routine that does not finish, a call due long after
    // the time-out, and end-of-frame work that is gone after one frame. The report must list the
    // first two and omit the third.
    void Open() {
        StartRoutine(CloseWhenDone());
        Invoke("Hide", 30, [] {});
        RunAtEndOfFrame([] {});
    }
};

TEST(TestHost, RunUntilTimeOutSaysWhatIsWaiting) {
    TestHost host;
    host.GetRuntime().AddScene("InGame", [](Scene& scene) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        scene.GetRuntime().CreateObject("OptionsPopUp", &canvas).AddComponent<Dialog>();
    });
    host.Start();
    // The connection has to be kept in a variable: the reporter is called just while it lives.
    auto reporter = host.AddStallReporter([](StallReport& report) {
        report.Add("open dialogs", "OptionsPopUp");
        report.Add("rules engine", "phase StartTurnAfterMove, player on turn Mr. Quimbles");
    });
    bool run = false;
    // The scene builder made the canvas as the first root and the dialog's object as its first
    // child.
    host.GetRuntime().GetActiveScene().GetRootObjects()[0]->GetChild(0).GetComponent<Dialog>()->Open();

    // 0.1 game seconds are 5 frames, which is also why the call delayed by 30 s is reported as due
    // in 29.90 s.
    const testing::AssertionResult result = host.RunUntil([&] { return run; }, 0.1);
    ASSERT_FALSE(result);
    const std::string report = result.message();
    for (const char* expected :
         {"within 0.10 game seconds (5 frames)", "scene \"InGame\", frame 5, game time 0.10 s, time scale 1.00",
          "routine started at TestHost_test.cpp:", "on Canvas/OptionsPopUp (engine::(anonymous namespace)::Dialog)",
          "waiting until a condition holds", "delayed call \"Hide\"", "due in 29.90 s", "open dialogs:\n  OptionsPopUp",
          "rules engine:\n  phase StartTurnAfterMove"})
        EXPECT_NE(report.find(expected), std::string::npos) << "missing \"" << expected << "\" in:\n" << report;
    EXPECT_EQ(report.find("end-of-frame"), std::string::npos) << "the queued work ran in the first frame";
}

TEST(TestHost, ARunWithTheClockStoppedStillEnds) {
    TestHost host;
    // Game time stands still at scale 0, so a limit measured in game time would not be reached.
    // The limit is a number of frames, and 0.2 / 0.02 = 10 of them run.
    host.GetRuntime().GetTime().SetTimeScale(0);
    EXPECT_FALSE(host.RunUntil([] { return false; }, 0.2));
    EXPECT_EQ(host.GetRuntime().GetTime().GetFrameCount(), 10);
    EXPECT_EQ(host.GetRuntime().GetTime().GetTime(), 0);
    // With no routine or delayed call open, the section is still printed and says so.
    EXPECT_NE(host.DescribeStall().find("waiting:\n  nothing"), std::string::npos);
}

TEST(TestHost, CapturesTheLogOfItsRun) {
    TestHost host;
    class Talker : public Component {
    public:
        // The warning is logged from inside a frame, so finding it shows that the capture covers
        // what components write.
        void Start() override { Log::Warning("The effect key does not exist."); }
    };
    host.GetRuntime().CreateObject("t").AddComponent<Talker>();
    host.RunFrame();
    EXPECT_TRUE(host.GetLog().Contains(LogLevel::Warning, "The effect key does not exist."));
}

TEST(TestHost, RunsEveryClassWideResetWhenItStartsAndEnds) {
    int resets = 0;
    int replaced = 0;
    ClassWideReset::Register("counter", [&] { ++resets; });
    {
        TestHost host;
        EXPECT_EQ(resets, 1);
        // Replaced while the host is alive, so the constructor ran the first callback and the
        // destructor runs the second: one call each.
        ClassWideReset::Register("counter", [&] { ++replaced; });
    }
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(replaced, 1) << "a registration under a used name replaces the old one";
    // Both callbacks refer to locals of this test, so the name must be unregistered before they go
    // out of scope. The next host then leaves the count at 1.
    ClassWideReset::Unregister("counter");
    { TestHost host; }
    EXPECT_EQ(replaced, 1);
    for (const std::string& name : ClassWideReset::Names()) EXPECT_NE(name, "counter");
}

TEST(TestHost, ClassWideStateIsResetAfterTheRuntimeIsGone) {
    // The destroy hooks run first, so state they touch is clean afterwards.
    static bool instanceStored = false;
    ClassWideReset::Register("single instance", [] { instanceStored = false; });
    class Single : public Component {
    public:
        void Awake() override { instanceStored = true; }
        // Sets the flag again during teardown; were the resets run before the runtime was
        // destroyed, it would still be true at the end.
        void OnDestroy() override { instanceStored = true; }
    };
    {
        TestHost host;
        host.GetRuntime().CreateObject("app").AddComponent<Single>();
        EXPECT_TRUE(instanceStored);
    }
    EXPECT_FALSE(instanceStored);
    ClassWideReset::Unregister("single instance");
}

TEST(TestHost, InputHelpersCountForTheNextFrame) {
    TestHost host;
    host.PressBackKey();
    host.Tap({5, 6});
    host.Type("30,000");
    host.RunFrame();
    // What was fed before the frame stays readable after it, until the next frame starts.
    const Input& input = host.GetRuntime().GetInput();
    EXPECT_TRUE(input.GetBackKeyDown());
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.GetPointerUpPosition(), (Vector2{5, 6}));
    EXPECT_EQ(input.GetText(), "30,000");
    // A second frame without new input ends the key press, so it counts for one frame.
    host.RunFrame();
    EXPECT_FALSE(input.GetBackKeyDown());
}

TEST(TestHost, TheSeedMakesDrawsRepeatable) {
    // Both hosts live at once, each drawing from its own runtime's random source, so the draws of
    // one do not advance the other.
    TestHost a({.randomSeed = 9}), b({.randomSeed = 9});
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.GetRandom().Range(0, 1000), b.GetRandom().Range(0, 1000));
}

TEST(TestHost, StartsWithThePlatformServicesFresh) {
    // Written before a host exists, to stand for what an earlier test left behind; the host's
    // constructor must clear it.
    Preferences::Current().SetInt("SFXVolume", 0);
    {
        TestHost host;
        EXPECT_FALSE(Preferences::Current().HasKey("SFXVolume")) << "a value left by an earlier test";
        Preferences::Current().SetInt("BGMVolume", 1);
    }
    // This value was written while the host ran, so it is the destructor's reset that removes it.
    EXPECT_FALSE(Preferences::Current().HasKey("BGMVolume")) << "a value left for the next test";
}

} // namespace
} // namespace engine
