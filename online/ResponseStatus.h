#pragma once
// The status a failed answer reports: its status line; "000 No Answer" when
// none arrived; for a 2xx answer that could not be used, its status line
// marked as incomplete (cut off or timed out on the way) or malformed.

#include "engine/http/HttpResponse.h"

#include <string>

namespace online {

// For an answer whose error text is set.
std::string FailureStatusOf(const engine::HttpResponse& response);
// For a 2xx answer whose content cannot be used.
std::string MalformedStatusOf(const engine::HttpResponse& response);

} // namespace online
