#pragma once
// The date and time format "dd-MM-yyyy HH:mm:ss" with the invariant culture's
// digits, written and read back exactly.

#include "engine/runtime/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string FormatInvariantDate(const CivilTime& time);
// Nothing unless the text is exactly two-digit day, month, four-digit year,
// two-digit hour, minute and second of a real date and time.
std::optional<CivilTime> ParseInvariantDate(std::string_view text);

} // namespace engine
