#pragma once
// The stored playing time plus the whole seconds of one match, in 64 bits:
// a negative span counts as none and the sum saturates at the int range.

#include "engine/runtime/Clock.h"

namespace popups {

int AddPlayingTime(int stored, engine::TimePoint start, engine::TimePoint now);

} // namespace popups
