#pragma once
// One header line of a request or an answer, and the ordered list of them that
// requests carry and answers are read back as.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = std::vector<HttpHeader>;

// The value of the first header with this name (compared without case), or null.
const std::string* FindHttpHeader(const HttpHeaders& headers, std::string_view name);

} // namespace engine
