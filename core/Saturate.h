// Money arithmetic of the rules: cash, pots, rents, taxes and payouts are
// worked out in 64 bits and brought back into the 32-bit range, so no sum or
// product can overflow. The one 32-bit clamp of the rules engine.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t SaturateToInt32(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// `amount` scaled by a whole rule percentage, the division by 100 first with
// the remainder dropped (50 gives nothing, 200 twice the amount).
inline std::int32_t ScaleByWholePercent(std::int32_t amount, std::int32_t percentage) {
    return SaturateToInt32(static_cast<std::int64_t>(amount) * (percentage / 100));
}
