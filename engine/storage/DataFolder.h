#pragma once
// The application's persistent data folder: $XDG_DATA_HOME/<app> when that
// variable holds an absolute path, else ~/.local/share/<app>, or a folder
// given explicitly. It is created, readable only by its user (0700), when
// the object is made.

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

class DataFolder {
public:
    static constexpr std::string_view kAppName = "ronda";
    using EnvironmentLookup = std::function<const char*(const char*)>;

    // Throws std::runtime_error when the folder cannot be created.
    explicit DataFolder(std::filesystem::path folder);

    // The user's folder for the application, from the environment.
    static std::filesystem::path UserFolder(std::string_view app = kAppName,
                                            const EnvironmentLookup& lookup = std::getenv);

    const std::filesystem::path& Path() const { return folder_; }
    std::filesystem::path File(std::string_view name) const { return folder_ / name; }

private:
    std::filesystem::path folder_;
};

} // namespace engine
