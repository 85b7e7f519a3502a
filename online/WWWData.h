#pragma once
// One request of WebConnector's queue: what to send, who hears the answer,
// and how far it has come.

#include "engine/http/HttpHeader.h"

#include <functional>
#include <string>

namespace online {

struct WWWData {
    std::string url{};
    std::string postData{};
    engine::HttpHeaders headers{};
    // Receives the answer text of a 2xx answer; false when it cannot be
    // used, which onFailure then hears of as a malformed answer.
    std::function<bool(const std::string& response)> onResponse{};
    // Receives the failure's status (see ResponseStatus.h); may be empty.
    std::function<void(const std::string& status)> onFailure{};
    // Names the request in the HTTP layer's log lines.
    std::string name{};
    bool called = false;
    std::string response{};
};

} // namespace online
