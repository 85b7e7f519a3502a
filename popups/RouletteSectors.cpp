/*
 * Folds a wheel angle into one turn and scales it to a sector index.
 */
#include "popups/RouletteSectors.h"

#include <algorithm>
#include <cmath>

namespace popups {

int RouletteSectors::IndexAt(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    double angle = std::fmod(static_cast<double>(degrees), 360.0);
    if (angle < 0) angle += 360.0;
    // Adding 360 to a tiny negative such as -1e-20 rounds to exactly 360.
    if (angle >= 360.0) angle = 0;
    return std::clamp(static_cast<int>(angle * kCount / 360.0), 0, kCount - 1);
}

} // namespace popups
