#pragma once
// Lower-case hexadecimal text of a byte sequence.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

std::string HexEncode(std::span<const std::uint8_t> bytes);

} // namespace engine
