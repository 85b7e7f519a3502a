/*
 * Derives the status text of a failed call from the status line kept among the response headers,
 * adding a marker where the line alone would read as success.
 */
#include "online/ResponseStatus.h"

#include "online/CallFailure.h"

namespace online {

std::string FailureStatusOf(const engine::HttpResponse& response) {
    const std::string* statusLine = engine::FindHttpHeader(response.headers, engine::kHttpStatusHeader);
    if (!statusLine) return std::string(FailureStatus::kNoAnswer);
    // An answer with its error text set has failed even with a 2xx code, so 200 gets the
    // incomplete marker while 404 is returned unchanged.
    const bool success = response.status >= 200 && response.status <= 299;
    return success ? *statusLine + std::string(FailureStatus::kIncompleteAnswer) : *statusLine;
}

std::string MalformedStatusOf(const engine::HttpResponse& response) {
    const std::string* statusLine = engine::FindHttpHeader(response.headers, engine::kHttpStatusHeader);
    return (statusLine ? *statusLine : std::string(FailureStatus::kNoAnswer)) +
           std::string(FailureStatus::kMalformedAnswer);
}

} // namespace online
