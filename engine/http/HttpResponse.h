#pragma once
// What a finished request gives back: an error text that is empty only for a
// 2xx answer, the answer's body and its headers led by the status line.

#include "engine/http/HttpHeader.h"

#include <string>
#include <string_view>

namespace engine {

// The name under which the status line ("HTTP/1.1 404 Not Found") leads the
// answer's headers.
inline constexpr std::string_view kHttpStatusHeader = "STATUS";

struct HttpResponse {
    // Empty for a 2xx answer; the status line for any other answer; the
    // transport's error text when no complete answer arrived.
    std::string error;
    // The answer's status code; 0 when no answer arrived.
    long status = 0;
    std::string body;
    // kHttpStatusHeader first, then the answer's headers in the order received.
    // Empty when no answer arrived.
    HttpHeaders headers;
};

} // namespace engine
