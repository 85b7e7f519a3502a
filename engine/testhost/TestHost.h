#pragma once
// Runs the real runtime deterministically for tests: a manual clock, a seeded
// random source, rendering off, and frames of exactly one fixed step of game
// time each (a frame lasts 0.02 / time scale real seconds, whatever the time
// scale is at that frame). It captures the log, runs every class-wide reset
// when it starts and ends, and explains a stall: RunUntil's failure lists the
// open routines, delayed calls and end-of-frame work, and what each stall
// reporter adds.
//
//     TestHost host;
//     host.GetRuntime().AddScene("Splash", BuildSplash);
//     host.Start();
//     EXPECT_TRUE(host.RunUntil([&] { return host.GetRuntime().GetActiveSceneName() == "MainMenu"; }, 10));

#include "base/Event.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/ManualClock.h"
#include "engine/runtime/Runtime.h"
#include "engine/testhost/StallReport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct TestHostOptions {
    std::uint32_t randomSeed = 1;
    // The wall clock's start: 2026-01-01 12:00:00 UTC, local time = UTC.
    TimePoint clockStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours{12};
    std::chrono::seconds utcOffset{0};
    // Renders every frame when set (the real renderer draws headless).
    bool rendering = false;
};

class TestHost {
public:
    explicit TestHost(TestHostOptions options = {});
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    Runtime& GetRuntime() { return *runtime_; }
    ManualClock& GetClock() { return clock_; }
    Random& GetRandom() { return runtime_->GetRandom(); }
    LogCapture& GetLog() { return log_; }

    // Loads the build list's first scene.
    void Start() { runtime_->Start(); }

    // One frame of one fixed step; with the time scale at 0, a frame of
    // 0.02 real seconds in which game time stands still.
    void RunFrame();
    void RunFrames(int frames);
    // Frames of 0.02 game seconds until at least the given game time passed.
    void RunGameSeconds(double seconds);
    // Runs frames until the condition holds (tested before each frame), for
    // at most the given game seconds; on time-out the failure message says
    // what the runtime and every reporter were still waiting for.
    testing::AssertionResult RunUntil(const std::function<bool()>& condition, double maxGameSeconds);

    // Input for the next frame.
    void Tap(Vector2 position);
    void PressBackKey();
    void Type(std::string_view utf8);

    // Reporters add their sections to a stall report while the connection
    // lives (open dialogs, the rules engine's phase, ...).
    [[nodiscard]] base::Event<StallReport&>::Connection AddStallReporter(std::function<void(StallReport&)> reporter);
    // The report a time-out would give now.
    std::string DescribeStall() const;

private:
    static int FramesFor(double gameSeconds);

    ManualClock clock_;
    LogCapture log_;
    std::unique_ptr<Runtime> runtime_;
    base::Event<StallReport&> reporters_;
};

} // namespace engine
