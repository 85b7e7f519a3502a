#pragma once
// One call of a backend service client, as the client describes it: where it
// goes, what it sends, how a good answer is read and how a failure is
// reported. ServiceClient runs it.

#include "online/AnswerFields.h"
#include "online/CallFailure.h"

#include <functional>
#include <optional>
#include <string>

namespace online {

struct BackendCall {
    // "User Service - Auth": names the request in the HTTP layer's log lines.
    std::string name{};
    // The failure log line's text before the status ("User Service - Auth fail. Error: ").
    std::string errorMessage{};
    // The service's base address; none: the service is off.
    std::optional<std::string> baseUrl{};
    // Appended to the base address, identifiers already percent-encoded.
    std::string path{};
    // A POST with this body, a GET without.
    std::optional<std::string> body{};
    // Whether a 401 raises KestroManager::onUnauthorized before the failure.
    bool checkUnauthorized = true;
    // Whether an identifier the path needs was empty: the call is refused.
    bool emptyIdentifier = false;
    // Reads a 2xx answer. Throws AnswerError when it is malformed; otherwise
    // gives what the success does (store, raise), which runs only then.
    std::function<std::function<void()>(const Json& answer)> read{};
    // Raises the call's failure event.
    std::function<void(const CallFailure& failure)> fail{};
};

} // namespace online
