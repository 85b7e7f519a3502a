/*
 * Picks the data folder from the environment and makes sure it exists as a directory before a
 * DataFolder object can be used.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    // create_directories returns true only when it made something, so a folder that already exists
    // keeps the mode its user gave it.
    if (std::filesystem::create_directories(folder_, error)) {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    if (error || !std::filesystem::is_directory(folder_))
        throw std::runtime_error("cannot create the data folder " + folder_.string() +
                                 (error ? ": " + error.message() : ""));
}

std::filesystem::path DataFolder::UserFolder(std::string_view app, const EnvironmentLookup& lookup) {
    const char* dataHome = lookup("XDG_DATA_HOME");
    // An empty or relative value is not absolute and falls through to HOME.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / app;
    const char* home = lookup("HOME");
    if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME names a folder for the data");
    return std::filesystem::path(home) / ".local" / "share" / app;
}

} // namespace engine
