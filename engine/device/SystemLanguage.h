#pragma once
// The system language by its English name ("Spanish", "English", ...), from
// the first non-empty of LC_ALL, LC_MESSAGES and LANG; "Unknown" when the
// locale names no language this table knows (including "C" and "POSIX").

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
public:
    using EnvironmentLookup = std::function<const char*(const char*)>;

    static constexpr std::string_view kUnknown = "Unknown";

    static std::string FromEnvironment(const EnvironmentLookup& lookup = std::getenv);
    // "pt_BR.UTF-8" -> "Portuguese".
    static std::string FromLocale(std::string_view locale);
};

} // namespace engine
