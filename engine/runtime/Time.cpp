#include "engine/runtime/Time.h"

#include <cmath>

namespace engine {
namespace {

// Frame times are sums of many small steps; a step or wait this close to due
// counts as due, so rounding never costs a step.
constexpr double kDueSlack = 1e-7;

} // namespace

void Time::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0f; }

int Time::BeginFrame(double realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(realSeconds);
    realTime_ += realSeconds;

    const double cap = kFixedStepSeconds * kMaxFixedStepsPerFrame;
    double game = realSeconds * timeScale_;
    if (game > cap) game = cap;
    deltaTime_ = static_cast<float>(game);
    time_ += game;

    fixedAccumulator_ += game;
    int steps = 0;
    while (fixedAccumulator_ + kDueSlack >= kFixedStepSeconds) {
        fixedAccumulator_ -= kFixedStepSeconds;
        ++steps;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

} // namespace engine
