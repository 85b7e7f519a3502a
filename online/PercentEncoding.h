#pragma once
// Percent-encoding of identifiers placed in a URL path segment or a query
// value: the unreserved characters (letters, digits, "-", ".", "_", "~")
// stay, every other byte becomes %XX, so no identifier can add a path
// segment, a query parameter or a fragment.

#include <string>
#include <string_view>

namespace online {

std::string PercentEncode(std::string_view text);

} // namespace online
