/*
 * Leaves the reading to std::from_chars, which ignores the locale and reports overflow as an
 * error.
 */
#include "console/WholeNumber.h"

#include <charconv>
#include <system_error>

namespace console {

std::optional<std::int32_t> WholeNumber::Parse(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping before the end means leftover characters, as in "12a".
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace console
