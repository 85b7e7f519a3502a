/*
 * Converts the moment to local time and reads that moment's offset from UTC, or zero if the
 * conversion fails.
 */
#include "engine/runtime/SystemClock.h"

#include <ctime>

namespace engine {

std::chrono::seconds SystemClock::UtcOffset(TimePoint at) const {
    const std::time_t moment = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (!localtime_r(&moment, &local)) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

} // namespace engine
