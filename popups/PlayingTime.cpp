/*
 * Adds a match's length to a stored total of seconds without overflowing.
 */
#include "popups/PlayingTime.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace popups {

int AddPlayingTime(int stored, engine::TimePoint start, engine::TimePoint now) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // The cast drops fractions, so 59.9 seconds count as 59. Capping here keeps the later sum
    // within 64 bits.
    const std::int64_t played =
        std::clamp<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(now - start).count(), 0, kMax);
    return static_cast<int>(std::min(std::max<std::int64_t>(stored, 0) + played, kMax));
}

} // namespace popups
