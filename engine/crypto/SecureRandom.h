#pragma once
// Cryptographically secure random bytes from OpenSSL's generator, for
// nonces and identifiers. Throws std::runtime_error if the generator fails.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SecureRandom {
public:
    static std::vector<std::uint8_t> Bytes(std::size_t count);
    // `count` random bytes as 2 * count hexadecimal digits.
    static std::string Hex(std::size_t count);
};

} // namespace engine
