#pragma once
// The operating system's wall clock and time zone.

#include "engine/runtime/Clock.h"

namespace engine {

class SystemClock : public Clock {
public:
    TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset(TimePoint at) const override;
};

} // namespace engine
