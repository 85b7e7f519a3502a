#pragma once
// Reads an amount of money a player typed: digits, with group separators
// (',' and '.') and blanks ignored. Anything else, no digit at all, more than
// ten digits or a value beyond 32 bits reads as nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace popups {

class TypedAmount {
public:
    static std::optional<std::int32_t> Parse(std::string_view text);
};

} // namespace popups
