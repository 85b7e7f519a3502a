#pragma once
// How a backend call failed: the status text its failure event carries and
// the answer, when the service sent readable JSON with it.

#include "online/AnswerFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace online {

// Status texts of failures that have no status line of their own.
namespace FailureStatus {
inline constexpr std::string_view kServiceOff = "000 Service Off";
inline constexpr std::string_view kEmptyIdentifier = "000 Empty Identifier";
inline constexpr std::string_view kNoAnswer = "000 No Answer";
inline constexpr std::string_view kCancelled = "000 Cancelled";
// Appended to the status line of a 2xx answer that cannot be used.
inline constexpr std::string_view kMalformedAnswer = " (malformed answer)";
inline constexpr std::string_view kIncompleteAnswer = " (incomplete answer)";
} // namespace FailureStatus

struct CallFailure {
    // The status line ("HTTP/1.1 500 Internal Server Error"), or one of the
    // texts above.
    std::string status;
    // The answer's JSON when the failed answer carried one.
    std::optional<Json> answer;
};

} // namespace online
