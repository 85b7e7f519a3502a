/*
 * Derives the path from two environment variables read through a replaceable lookup, the second
 * serving as fallback for the first.
 */
#include "engine/settings/ConfigFolder.h"

#include <stdexcept>

namespace engine {

std::filesystem::path ConfigFolder::UserFolder(std::string_view app, const EnvironmentLookup& lookup) {
    const char* configHome = lookup("XDG_CONFIG_HOME");
    // An empty value is not absolute either, so it falls through to HOME.
    if (configHome && std::filesystem::path(configHome).is_absolute()) return std::filesystem::path(configHome) / app;
    const char* home = lookup("HOME");
    if (!home || !*home) throw std::runtime_error("neither XDG_CONFIG_HOME nor HOME names a configuration folder");
    return std::filesystem::path(home) / ".config" / app;
}

} // namespace engine
