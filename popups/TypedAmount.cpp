/*
 * Builds the amount digit by digit in one pass, giving up at the first character it cannot accept.
 */
#include "popups/TypedAmount.h"

#include <limits>

namespace popups {
namespace {

constexpr int kMaxDigits = 10;

bool IsIgnored(char c) { return c == ',' || c == '.' || c == ' ' || c == '\t'; }

} // namespace

std::optional<std::int32_t> TypedAmount::Parse(std::string_view text) {
    std::int64_t value = 0;
    int digits = 0;
    for (char c : text) {
        if (IsIgnored(c)) continue;
        // Leading zeros count towards the ten digits. That cap keeps the 64-bit value from
        // overflowing before the range check below.
        if (c < '0' || c > '9' || ++digits > kMaxDigits) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (digits == 0 || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace popups
