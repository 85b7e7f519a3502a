#pragma once
// The login panel's three error maps, from the service's codes to
// localization keys, in their order, and the lookup that picks a message for
// a failure: the first entry whose code the error text contains, or whose
// key contains the error text (so an empty text picks the first entry);
// with none, "Unknow Error". Login and registration failures carry the
// status line, the recovery failure the service's code.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace online {

enum class ErrorEventType { Login = 0, Register = 1, Generic = 2 };

class LoginErrorMaps {
public:
    using Map = std::vector<std::pair<std::string_view, std::string_view>>;
    static constexpr std::string_view kUnknownError = "Unknow Error";

    static const Map& loginErrorMsg();
    static const Map& registerErrorMsg();
    static const Map& genericErrorMsg();

    static std::string handleErrorCode(std::string_view errorCode, ErrorEventType errorType);
};

} // namespace online
