/*
 * Moves the manual clock by fractional seconds, cut to whole system_clock ticks.
 */
#include "engine/runtime/ManualClock.h"

namespace engine {

void ManualClock::AdvanceSeconds(double seconds) {
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace engine
