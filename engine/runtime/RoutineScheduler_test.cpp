/*
 * Drives a complete Runtime with rendering off and checks when routines, delayed calls and
 * end-of-frame work run and when they are dropped. Most tests advance in frames of 0.02 s and
 * compare frame numbers, recorded strings or the scheduler's counts. Waiter supplies the shared
 * routines, and tests that need special hooks or bodies declare a local component. Callbacks that
 * must not run contain FAIL, so those tests also run frames past the due time to give a surviving
 * callback its chance to fail.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Runs frames of the real time that makes one fixed step at the runtime's
// current scale, until the predicate holds; answers the real seconds taken.
template <typename Predicate>
double RealSecondsUntil(Runtime& runtime, Predicate done, int maxFrames = 1000) {
    double real = 0;
    // The frame limit keeps a predicate that never holds from hanging the test; the caller's
    // checks on time and frame count then report the failure.
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        // Dividing by the scale makes each frame advance game time by one fixed step. At scale 2 a
        // step of 0.02 s takes 0.01 real seconds.
        const double seconds = Time::kFixedStepSeconds / runtime.GetTime().GetTimeScale();
        runtime.RunFrame(seconds);
        real += seconds;
    }
    return real;
}

class Waiter : public Component {
public:
    Routine WaitThenMark(float seconds) {
        co_await WaitSeconds(seconds);
        done = true;
    }
    // Passes through the next-frame, condition and end-of-frame waits in turn and records the
    // frame in which each part runs. The coroutine keeps a reference to the vector, so the vector
    // must outlive the routine.
    Routine Steps(Calls& calls) {
        calls.push_back("begin " + Frame());
        co_await WaitNextFrame();
        calls.push_back("next frame " + Frame());
        co_await WaitUntil([this] { return go; });
        calls.push_back("condition " + Frame());
        co_await WaitEndOfFrame();
        calls.push_back("end of frame " + Frame());
    }
    std::string Frame() const { return std::to_string(GetRuntime().GetTime().GetFrameCount()); }

    bool done = false;
    bool go = false;
};

struct ScaleCase {
    float scale;
    double realSeconds;
};

class RoutineTiming : public testing::TestWithParam<ScaleCase> {};

TEST_P(RoutineTiming, AWaitOfOneSecondLastsOneSecondOfGameTime) {
    Runtime runtime({.rendering = false});
    runtime.GetTime().SetTimeScale(GetParam().scale);
    Waiter& waiter = runtime.CreateObject("w").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitThenMark(1.0f));

    // One second of game time is 50 steps of 0.02 s at every scale, while the real time shrinks or
    // grows: at scale 1.5 it is 50 * 0.02 / 1.5, about 0.667 s.
    const double real = RealSecondsUntil(runtime, [&] { return waiter.done; });
    EXPECT_NEAR(real, GetParam().realSeconds, 1e-9);
    EXPECT_EQ(runtime.GetTime().GetFrameCount(), 50);
    EXPECT_NEAR(runtime.GetTime().GetTime(), 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTiming,
                         testing::Values(ScaleCase{1.5f, 1.0 / 1.5}, ScaleCase{1.0f, 1.0}, ScaleCase{2.0f, 0.5}));

TEST(Routine, EachWaitResumesAtItsStage) {
    // Declared before the runtime, so it is destroyed after it; both the routine and Marker hold
    // references to it.
    Calls calls;
    Runtime runtime({.rendering = false});
    Waiter& waiter = runtime.CreateObject("w").AddComponent<Waiter>();
    class Marker : public Component {
    public:
        explicit Marker(Calls& calls) : calls_(calls) {}
        void Update() override { calls_.push_back("update " + std::to_string(GetRuntime().GetTime().GetFrameCount())); }

    private:
        Calls& calls_;
    };
    runtime.CreateObject("m").AddComponent<Marker>(calls);
    // The part before the first wait runs inside this call, before any frame, which is why the
    // first entry carries frame 0.
    waiter.StartRoutine(waiter.Steps(calls));
    runtime.RunFrame(0.02);
    runtime.RunFrame(0.02);
    // Frame 2 has tested the condition and found it false, so the routine can move on in frame 3
    // at the earliest.
    waiter.go = true;
    runtime.RunFrame(0.02);
    runtime.RunFrame(0.02);
    // Updates come before routines within a frame. Frame 3 holds both the condition and the
    // end-of-frame entry, because the end-of-frame queue runs after the routines stage of the same
    // frame.
    EXPECT_EQ(calls, (Calls{"begin 0", "update 1", "next frame 1", "update 2", "update 3", "condition 3",
                            "end of frame 3", "update 4"}));
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
}

TEST(Routine, RoutinesDelayedCallsAndEndOfFrameWorkEndWithTheirOwner) {
    Runtime runtime({.rendering = false});
    class Owner : public Waiter {
    public:
        // The work asked for here arrives after the scheduler has dropped the owner's items once,
        // so it is the second OwnerDestroyed call in TearDown that removes it.
        void OnDestroy() override {
            RunAtEndOfFrame([] { FAIL() << "work queued by the destroy hook outlived its owner"; });
            Invoke("Late", 0, [] { FAIL() << "a call asked by the destroy hook outlived its owner"; });
        }
    };
    SceneObject& object = runtime.CreateObject("owner");
    Owner& owner = object.AddComponent<Owner>();
    owner.StartRoutine(owner.WaitThenMark(0.1f));
    owner.Invoke("Hide", 0.1f, [] { FAIL() << "a delayed call outlived its owner"; });
    object.Destroy();
    // This frame carries out the destruction. It lasts 0.02 s, less than both 0.1 s delays, so the
    // counts below cannot be zero merely because the waits ran out.
    runtime.RunFrame(0.02);
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
    EXPECT_EQ(runtime.GetScheduler().InvokeCount(), 0u);
    EXPECT_EQ(runtime.GetScheduler().EndOfFrameCount(), 0u);
    // Ten more frames bring game time to 0.22 s, past the 0.1 s at which a surviving delayed call
    // would run and fail.
    for (int i = 0; i < 10; ++i) runtime.RunFrame(0.02);
}

TEST(Routine, ASceneLoadEndsTheRoutinesOfTheSceneLeftBehind) {
    Runtime runtime({.rendering = false});
    runtime.AddScene("InGame", [](Scene& scene) {
        Waiter& waiter = scene.CreateObject("dialog").AddComponent<Waiter>();
        waiter.StartRoutine(waiter.WaitThenMark(5.0f));
        waiter.Invoke("Hide", 5.0f, [] { FAIL() << "a delayed call outlived its scene"; });
    });
    runtime.AddScene("MainMenu", [](Scene&) {});
    runtime.Start();
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 1u);
    // This only records the request; the old scene is unloaded at the end of the next frame, so
    // the counts are read after one.
    runtime.LoadScene("MainMenu");
    runtime.RunFrame(0.02);
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
    EXPECT_EQ(runtime.GetScheduler().InvokeCount(), 0u);
    // 300 frames of 0.02 s make 6 s, enough to pass the 5 s delay of the call made in the old
    // scene.
    for (int i = 0; i < 300; ++i) runtime.RunFrame(0.02);
}

TEST(Routine, OnDisableRoutinesEndWhenTheOwnerIsDisabledOthersGoOn) {
    Runtime runtime({.rendering = false});
    SceneObject& object = runtime.CreateObject("owner");
    Waiter& waiter = object.AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitThenMark(0.04f), RoutineEnd::OnDisable);
    Waiter& other = object.AddComponent<Waiter>();
    other.StartRoutine(other.WaitThenMark(0.04f));
    // Both routines are waiting at this point. Only the one started with OnDisable is dropped; the
    // other needs two frames for its 0.04 s and gets five.
    object.SetActive(false);
    for (int i = 0; i < 5; ++i) runtime.RunFrame(0.02);
    EXPECT_FALSE(waiter.done);
    EXPECT_TRUE(other.done) << "a routine that ends only with its owner runs on while the owner is inactive";

    // Added to an object that is already inactive, so Start refuses the OnDisable routine and
    // hands back an empty handle.
    Waiter& inactive = object.AddComponent<Waiter>();
    EXPECT_EQ(inactive.StartRoutine(inactive.WaitThenMark(0), RoutineEnd::OnDisable), RoutineHandle{});
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
}

TEST(Routine, StopEndsARoutineEvenFromInsideItself) {
    Runtime runtime({.rendering = false});
    class SelfStopper : public Component {
    public:
        Routine Body() {
            // This wait lets StartRoutine return and the handle be stored before the body uses it
            // to stop itself.
            co_await WaitNextFrame();
            ++steps;
            // The routine is running, so this only sets a request. The body goes on to its next
            // wait and is dropped there, which leaves steps at 1.
            StopRoutine(handle);
            co_await WaitNextFrame();
            ++steps;
        }
        RoutineHandle handle;
        int steps = 0;
    };
    SelfStopper& stopper = runtime.CreateObject("s").AddComponent<SelfStopper>();
    stopper.handle = stopper.StartRoutine(stopper.Body());
    runtime.RunFrame(0.02);
    runtime.RunFrame(0.02);
    EXPECT_EQ(stopper.steps, 1);
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);

    Waiter& waiter = runtime.CreateObject("w").AddComponent<Waiter>();
    RoutineHandle handle = waiter.StartRoutine(waiter.WaitThenMark(0.02f));
    // Here the routine is suspended, so stopping it removes its entry at once; the frame that
    // follows would otherwise have completed its 0.02 s wait.
    waiter.StopRoutine(handle);
    runtime.RunFrame(0.02);
    EXPECT_FALSE(waiter.done);
}

TEST(Routine, AFailureInsideARoutineReachesTheFrameAndDropsTheRoutine) {
    Runtime runtime({.rendering = false});
    class Failing : public Component {
    public:
        Routine Body() {
            // Without this wait the exception would come out of StartRoutine instead of RunFrame.
            co_await WaitNextFrame();
            throw std::runtime_error("broken document");
        }
    };
    Failing& failing = runtime.CreateObject("f").AddComponent<Failing>();
    failing.StartRoutine(failing.Body());
    EXPECT_THROW(runtime.RunFrame(0.02), std::runtime_error);
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
    // The exception skipped the rest of the frame, yet the in-frame flag must be cleared or every
    // later RunFrame would be refused.
    EXPECT_FALSE(runtime.InFrame());
}

TEST(EndOfFrameQueue, WorkQueuedWhileItRunsWaitsForTheNextFrame) {
    Calls calls;
    Runtime runtime({.rendering = false});
    Waiter& owner = runtime.CreateObject("o").AddComponent<Waiter>();
    owner.RunAtEndOfFrame([&] {
        calls.push_back("first " + owner.Frame());
        // Queued while the batch of frame 1 runs, so it goes into the next batch and runs in frame
        // 2, after "second".
        owner.RunAtEndOfFrame([&] { calls.push_back("queued from the queue " + owner.Frame()); });
    });
    owner.RunAtEndOfFrame([&] { calls.push_back("second " + owner.Frame()); });
    runtime.RunFrame(0.02);
    EXPECT_EQ(calls, (Calls{"first 1", "second 1"}));
    runtime.RunFrame(0.02);
    EXPECT_EQ(calls, (Calls{"first 1", "second 1", "queued from the queue 2"}));
}

TEST(DelayedCalls, RunWhenDueInDueOrderAndCancelByName) {
    Calls calls;
    Runtime runtime({.rendering = false});
    Waiter& owner = runtime.CreateObject("o").AddComponent<Waiter>();
    // With frames of 0.02 s, "Soon" falls in frame 1, the first "Hide" in frame 2 and "Late" in
    // frame 5. The second "Hide" would fall in frame 3 but is cancelled after frame 2.
    owner.Invoke("Late", 0.1f, [&] { calls.push_back("Late " + owner.Frame()); });
    owner.Invoke("Hide", 0.04f, [&] { calls.push_back("Hide " + owner.Frame()); });
    owner.Invoke("Hide", 0.06f, [&] { calls.push_back("Hide again " + owner.Frame()); });
    owner.Invoke("Soon", 0.0f, [&] { calls.push_back("Soon " + owner.Frame()); });
    EXPECT_TRUE(owner.IsInvoking("Hide"));

    runtime.RunFrame(0.02);
    runtime.RunFrame(0.02);
    owner.CancelInvoke("Hide"); // both pending "Hide" calls go
    EXPECT_FALSE(owner.IsInvoking("Hide"));
    for (int i = 0; i < 5; ++i) runtime.RunFrame(0.02);
    EXPECT_EQ(calls, (Calls{"Soon 1", "Hide 2", "Late 5"}));

    owner.Invoke("A", 0.02f, [&] { calls.push_back("A"); });
    // Without a name the owner's pending calls all go. "A" was due in the next frame, so "Late 5"
    // staying last shows that it did not run.
    owner.CancelInvoke();
    runtime.RunFrame(0.02);
    EXPECT_EQ(calls.back(), "Late 5");
}

TEST(DelayedCalls, RunOnADisabledOwner) {
    Runtime runtime({.rendering = false});
    Waiter& owner = runtime.CreateObject("o").AddComponent<Waiter>();
    bool ran = false;
    owner.Invoke("StartMoveParticle", 0.02f, [&] { ran = true; });
    // Disabling an owner ends its OnDisable routines but leaves its delayed calls in place.
    owner.GetObject().SetActive(false);
    runtime.RunFrame(0.02);
    EXPECT_TRUE(ran);
}

TEST(Routine, DescribeNamesEveryWaitingItem) {
    Runtime runtime({.rendering = false});
    SceneObject& board = runtime.CreateObject("Board");
    Waiter& waiter = runtime.CreateObject("Tile", &board).AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitThenMark(2.0f));
    waiter.Invoke("Hide", 1.5f, [] {});
    waiter.RunAtEndOfFrame([] {});
    // No frame has run, so the routine still has its full 2.00 s left. The lines come as routines,
    // delayed calls and then end-of-frame work, which the indexes below rely on.
    const std::vector<std::string> lines = runtime.GetScheduler().Describe();
    // An assertion that ends the test, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("RoutineScheduler_test.cpp"), std::string::npos) << lines[0];
    // The owner is named by its object path and its component type, so renaming Waiter or its
    // namespace breaks this expectation.
    EXPECT_NE(lines[0].find("Board/Tile (engine::(anonymous namespace)::Waiter)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("waiting 2.00 s, 2.00 s left"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("delayed call \"Hide\""), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("end-of-frame work queued by Board/Tile"), std::string::npos) << lines[2];
}

} // namespace
} // namespace engine
