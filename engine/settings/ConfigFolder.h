#pragma once
// The user's configuration folder of the application: $XDG_CONFIG_HOME/<app>
// when that variable holds an absolute path, else ~/.config/<app>. Only the
// path is worked out; nothing is created.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

class ConfigFolder {
public:
    using EnvironmentLookup = std::function<const char*(const char*)>;

    // Throws std::runtime_error when neither variable names a folder.
    static std::filesystem::path UserFolder(std::string_view app, const EnvironmentLookup& lookup = std::getenv);
};

} // namespace engine
