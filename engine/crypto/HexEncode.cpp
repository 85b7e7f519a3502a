/*
 * Looks up two digits per byte, so leading zeros stay and empty input gives empty text.
 */
#include "engine/crypto/HexEncode.h"

namespace engine {

std::string HexEncode(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // High nibble first: 0x3f gives '3', then 'f'.
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0f]);
    }
    return text;
}

} // namespace engine
