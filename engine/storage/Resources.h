#pragma once
// Built-in resources by path without extension ("Board/Board",
// "Board/GameConfig", "VersionData", sounds, pictures), read from the assets
// folder. A path that is absolute or climbs out of the folder, by "..", or
// by a link that resolves outside it, is refused.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    // The extensions tried, in order, after the resource path.
    static constexpr std::string_view kExtensions[] = {".json", ".txt", ".png", ".svg", ".wav"};
    // The largest file ReadText reads.
    static constexpr std::size_t kMaxTextBytes = 16 * 1024 * 1024;

    explicit Resources(std::filesystem::path assetsFolder);

    // The shipped assets: "assets" beside the executable, then
    // "../share/ronda/assets" from it, then the build tree's folder.
    static std::filesystem::path DefaultAssetsFolder();

    // The file of the resource, or none when no such file exists.
    // Throws ResourceError for a path that would leave the assets folder.
    std::optional<std::filesystem::path> Find(std::string_view resource) const;
    // The resource's file, or ResourceError naming it and the folder.
    std::filesystem::path Require(std::string_view resource) const;
    // The whole text of the resource's file, or ResourceError.
    std::string ReadText(std::string_view resource) const;

    const std::filesystem::path& AssetsFolder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace engine
