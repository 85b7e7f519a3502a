/*
 * Hashes a whole input in one call through OpenSSL's EVP interface, as raw bytes or as hex text.
 */
#include "engine/crypto/Sha256.h"

#include "engine/crypto/HexEncode.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {

Sha256::Digest Sha256::Of(std::string_view data) {
    // Frees the context on every way out, the throw included.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Digest digest{};
    unsigned int length = 0;
    // The steps run left to right and stop at the first failure; the final length must be the
    // digest's 32 bytes.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error("SHA-256 digest failed in libcrypto");
    return digest;
}

std::string Sha256::Hex(std::string_view data) {
    const Digest digest = Of(data);
    return HexEncode(digest);
}

} // namespace engine
