#pragma once
// The runtime's clocks for one frame. Game time runs at real time times the
// global time scale; physics and effects advance in fixed steps of game
// time. Read it through Runtime::GetTime(); the frame loop advances it.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr double kFixedStepSeconds = 0.02;
    static constexpr float kFixedDeltaTime = static_cast<float>(kFixedStepSeconds);
    // More fixed steps than this in one frame are not run: a long frame is
    // cut to this many steps of game time, so a stall never snowballs.
    static constexpr int kMaxFixedStepsPerFrame = 10;

    // Game seconds since the runtime started, at the current frame.
    double GetTime() const { return time_; }
    // This frame's game seconds; the fixed step while a fixed step runs.
    float GetDeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float GetFixedDeltaTime() const { return kFixedDeltaTime; }
    // This frame's real seconds, whatever the time scale.
    float GetUnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double GetRealTimeSinceStartup() const { return realTime_; }
    std::int64_t GetFrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

    float GetTimeScale() const { return timeScale_; }
    // Takes effect from the next frame; a negative scale is taken as 0.
    void SetTimeScale(float scale);

private:
    friend class Runtime;

    // Starts a frame of the given real seconds; returns the number of fixed
    // steps it holds.
    int BeginFrame(double realSeconds);

    double time_ = 0;
    double realTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double fixedAccumulator_ = 0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace engine
