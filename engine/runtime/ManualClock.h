#pragma once
// A clock that stands still until told: tests set the moment and the local
// offset, and the test host moves it on by each frame's real time.

#include "engine/runtime/Clock.h"

namespace engine {

class ManualClock : public Clock {
public:
    explicit ManualClock(TimePoint start = TimePoint{}, std::chrono::seconds utcOffset = {})
        : now_(start), offset_(utcOffset) {}

    TimePoint UtcNow() const override { return now_; }
    std::chrono::seconds UtcOffset(TimePoint) const override { return offset_; }

    void Set(TimePoint now) { now_ = now; }
    void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }
    void AdvanceSeconds(double seconds);

private:
    TimePoint now_;
    std::chrono::seconds offset_;
};

} // namespace engine
