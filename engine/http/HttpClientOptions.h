#pragma once
// Settings of an HttpClient: time-outs, which certificates are trusted, the
// bound on an answer's size and the bounds on downloaded pictures.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

struct HttpClientOptions {
    // Bound on opening the connection, TLS handshake included.
    std::chrono::milliseconds connectTimeout{10'000};
    // Bound on the whole request, from start to the last byte of the answer.
    std::chrono::milliseconds totalTimeout{15'000};
    // A PEM file of certificates to trust instead of the system's (tests use
    // it for their own certificate). Empty: the system's trusted certificates.
    std::string trustedCaFile;
    // Plain http is refused everywhere except to 127.0.0.1 when this is set
    // (loopback test servers); https is always allowed.
    bool allowPlainHttpToLoopback = false;
    // An answer to Send whose body is larger than this is cut off and the
    // call fails. Backend answers are small; 0 lifts the bound.
    std::size_t maxResponseBytes = 4 * 1024 * 1024;
    // A picture download larger than this is cut off and refused.
    std::size_t maxImageBytes = 5 * 1024 * 1024;
    // A picture whose header claims more pixels than this is refused before
    // it is decoded.
    std::int64_t maxImagePixels = 4096 * 4096;
    // Redirects a picture download may follow (to https addresses only).
    // Other requests never follow redirects, so their headers never reach
    // another host.
    int maxImageRedirects = 3;
};

} // namespace engine
