/*
 * Fills a buffer from OpenSSL's generator and throws rather than return bytes it did not fill.
 */
#include "engine/crypto/SecureRandom.h"

#include "engine/crypto/HexEncode.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace engine {

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
    // RAND_bytes takes its length as an int, so a larger count is turned away before the cast.
    if (count > static_cast<std::size_t>(INT_MAX)) throw std::length_error("too many random bytes asked for");
    std::vector<std::uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("the secure random generator failed");
    return bytes;
}

std::string SecureRandom::Hex(std::size_t count) { return HexEncode(Bytes(count)); }

} // namespace engine
