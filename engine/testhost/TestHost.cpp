/*
 * Drives a runtime from a manual clock, one fixed step of game time per frame, and turns time-outs
 * into readable reports. Longer runs all come down to RunFrame, which moves the clock and then the
 * runtime by the same real time. Input helpers just feed the runtime, so their effect shows once a
 * frame runs.
 */
#include "engine/testhost/TestHost.h"

#include "engine/testhost/ClassWideReset.h"
#include "engine/testhost/EngineResets.h"

#include <cmath>
#include <cstdio>

namespace engine {

TestHost::TestHost(TestHostOptions options) : clock_(options.clockStart, options.utcOffset) {
    RegisterEngineResets();
    // The resets come before the runtime is built, so that it starts on fresh class-wide state.
    ClassWideReset::ResetAll();
    runtime_ = std::make_unique<Runtime>(
        RuntimeOptions{.clock = &clock_, .randomSeed = options.randomSeed, .rendering = options.rendering});
}

TestHost::~TestHost() {
    // The runtime must go first: its components' destroy hooks can still write class-wide state,
    // which the reset then clears.
    runtime_.reset();
    ClassWideReset::ResetAll();
}

void TestHost::RunFrame() {
    const float scale = runtime_->GetTime().GetTimeScale();
    // The scale is read anew for each frame. Dividing by it cancels the runtime's scaling: at 0.5
    // a frame lasts 0.04 real seconds and still gives 0.02 of game time. The zero case avoids a
    // division by zero.
    const double realSeconds = scale > 0 ? Time::kFixedStepSeconds / scale : Time::kFixedStepSeconds;
    clock_.AdvanceSeconds(realSeconds);
    runtime_->RunFrame(realSeconds);
}

void TestHost::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
}

int TestHost::FramesFor(double gameSeconds) {
    // Written as a negation so that NaN also gives no frames.
    if (!(gameSeconds > 0)) return 0;
    // Rounds up, so 0.05 s is 2.5 steps and takes 3 frames. The small tolerance keeps a quotient
    // that rounding left just above a whole number from costing an extra frame.
    return static_cast<int>(std::ceil(gameSeconds / Time::kFixedStepSeconds - 1e-9));
}

void TestHost::RunGameSeconds(double seconds) { RunFrames(FramesFor(seconds)); }

testing::AssertionResult TestHost::RunUntil(const std::function<bool()>& condition, double maxGameSeconds) {
    const int maxFrames = FramesFor(maxGameSeconds);
    // The loop tests once more than it runs frames, so a condition met by the last frame still
    // succeeds. With a limit of zero the condition is tested once and no frame runs.
    for (int frame = 0; frame <= maxFrames; ++frame) {
        if (condition()) return testing::AssertionSuccess();
        if (frame < maxFrames) RunFrame();
    }
    char header[160];
    std::snprintf(header, sizeof header, "the condition did not hold within %.2f game seconds (%d frames)\n",
                  maxGameSeconds, maxFrames);
    return testing::AssertionFailure() << header << DescribeStall();
}

void TestHost::Tap(Vector2 position) {
    runtime_->GetInput().FeedPointerDown(position);
    runtime_->GetInput().FeedPointerUp(position);
}

void TestHost::PressBackKey() {
    runtime_->GetInput().FeedKeyDown(Key::Back);
    runtime_->GetInput().FeedKeyUp(Key::Back);
}

void TestHost::Type(std::string_view utf8) { runtime_->GetInput().FeedText(utf8); }

base::Event<StallReport&>::Connection TestHost::AddStallReporter(std::function<void(StallReport&)> reporter) {
    return reporters_.Connect(std::move(reporter));
}

std::string TestHost::DescribeStall() const {
    StallReport report;
    const Runtime& runtime = *runtime_;
    char state[200];
    std::snprintf(state, sizeof state, "scene \"%s\", frame %lld, game time %.2f s, time scale %.2f%s",
                  runtime.GetActiveSceneName().c_str(), static_cast<long long>(runtime.GetTime().GetFrameCount()),
                  runtime.GetTime().GetTime(), runtime.GetTime().GetTimeScale(),
                  runtime.IsSceneLoadPending() ? ", a scene load pending" : "");
    report.Add("runtime", state);
    const std::vector<std::string> waiting = runtime.GetScheduler().Describe();
    if (waiting.empty()) report.Add("waiting", "nothing");
    for (const std::string& line : waiting) report.Add("waiting", line);
    // Reporters come after the runtime's own sections, so theirs are printed below unless they
    // reuse a title.
    reporters_.Raise(report);
    return report.Text();
}

} // namespace engine
