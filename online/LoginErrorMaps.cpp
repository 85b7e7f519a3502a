/*
 * Turns a failure's text into a localization key by scanning one of three ordered tables, picked
 * by the kind of failure. Each table is built on first use, kept for the rest of the run and
 * handed out by const reference; its views point at string literals, so they stay valid.
 */
#include "online/LoginErrorMaps.h"

namespace online {

const LoginErrorMaps::Map& LoginErrorMaps::loginErrorMsg() {
    static const Map map = {{"400", "logIn_txt_error_r_400"}, {"401", "logIn_txt_error_s_401"},
                            {"403", "logIn_txt_error_s_403"}, {"406", "logIn_txt_error_s_406"},
                            {"409", "logIn_txt_error_s_409"}, {"500", "logIn_txt_error_s_500"},
                            {"503", "logIn_txt_error_s_503"}};
    return map;
}

const LoginErrorMaps::Map& LoginErrorMaps::registerErrorMsg() {
    static const Map map = {
        {"400", "logIn_txt_error_r_400"}, {"409", "logIn_txt_error_r_409"}, {"500", "logIn_txt_error_r_500"}};
    return map;
}

const LoginErrorMaps::Map& LoginErrorMaps::genericErrorMsg() {
    static const Map map = {{"400", "logIn_txt_error_r_400"},
                            {"300", "logIn_txt_error_g_300"},
                            {"500", "logIn_txt_error_s_500"},
                            {"510", "logIn_txt_error_g_510"}};
    return map;
}

std::string LoginErrorMaps::handleErrorCode(std::string_view errorCode, ErrorEventType errorType) {
    const Map& map = errorType == ErrorEventType::Login      ? loginErrorMsg()
                     : errorType == ErrorEventType::Register ? registerErrorMsg()
                                                             : genericErrorMsg();
    // Order decides between several matches. With the login table, "error_s_4" passes over 400,
    // whose key holds "error_r_4", and stops at 401.
    for (const auto& [code, key] : map)
        if (errorCode.find(code) != std::string_view::npos || key.find(errorCode) != std::string_view::npos)
            return std::string(key);
    return std::string(kUnknownError);
}

} // namespace online
