#pragma once
// The wall clock: universal time and the local offset from it. The runtime
// reads it through this interface so tests can set the date and time
// (ManualClock); SystemClock reads the operating system's.

#include <chrono>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;

// A local date and time split into its fields.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const CivilTime&) const = default;
};

// A moment together with the local offset in force at it.
struct LocalTime {
    TimePoint instant;
    std::chrono::seconds utcOffset{0};
    CivilTime Civil() const;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint UtcNow() const = 0;
    // Local time minus universal time, at the given moment.
    virtual std::chrono::seconds UtcOffset(TimePoint at) const = 0;

    LocalTime LocalNow() const {
        const TimePoint now = UtcNow();
        return {now, UtcOffset(now)};
    }
};

} // namespace engine
