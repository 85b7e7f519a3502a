#pragma once
// What to send: the address, the headers and, for a POST, the body.

#include "engine/http/HttpHeader.h"

#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url{};
    // A POST with these bytes when set (even when empty), a GET otherwise.
    std::optional<std::string> body{};
    HttpHeaders headers{};
    // Names the call in log lines. Empty: the method and the host. The full
    // address is never logged, as its path and query may carry identifiers.
    std::string name{};
};

} // namespace engine
