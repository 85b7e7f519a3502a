#pragma once
// SHA-256 digests over OpenSSL's libcrypto.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest Of(std::string_view data);
    // The digest as 64 lower-case hexadecimal digits.
    static std::string Hex(std::string_view data);
};

} // namespace engine
