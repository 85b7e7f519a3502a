#pragma once
// Reads a number the tester typed into one of the console's fields: a whole
// number that fits 32 bits, with an optional leading minus and nothing else
// (no spaces, no sign "+", no decimals).

#include <cstdint>
#include <optional>
#include <string_view>

namespace console {

class WholeNumber {
public:
    // None when the text is empty or is not such a number.
    static std::optional<std::int32_t> Parse(std::string_view text);
};

} // namespace console
