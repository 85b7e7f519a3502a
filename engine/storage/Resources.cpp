/*
 * Maps a resource path without extension to a file in one assets folder. A lookup first checks the
 * path as text, then tries the extensions in order, then checks where the file it found really
 * lies. Requiring and reading build on that lookup and turn a missing or unreadable file into a
 * ResourceError.
 */
#include "engine/storage/Resources.h"

#include "engine/storage/FileText.h"

#include <system_error>
#include <utility>

namespace engine {
namespace {

void RefuseEscape(std::string_view resource) {
    const std::filesystem::path path{std::string(resource)};
    if (resource.empty()) throw ResourceError("an empty resource path was asked for");
    // Joining an absolute path to the folder would discard the folder.
    if (path.has_root_path()) throw ResourceError("resource path \"" + std::string(resource) + "\" is absolute");
    // Compared part by part, so a name like "a..b" passes, while "Board/../Board" is refused
    // although it stays inside.
    for (const std::filesystem::path& part : path)
        if (part == "..")
            throw ResourceError("resource path \"" + std::string(resource) + "\" leaves the assets folder");
}

// Whether the file, once every link is followed, lies inside the folder.
bool ResolvesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path resolvedFile = std::filesystem::canonical(file, error);
    // A path that cannot be resolved counts as outside.
    if (error) return false;
    // The folder is resolved too, since it may itself be reached through a link; otherwise the two
    // paths would not share a prefix.
    const std::filesystem::path resolvedFolder = std::filesystem::canonical(folder, error);
    if (error) return false;
    const std::filesystem::path relative = resolvedFile.lexically_relative(resolvedFolder);
    // From /a/assets, the file /a/secret.json is "../secret.json" and so outside, while
    // /a/assets/Board/Board.json is "Board/Board.json" and inside.
    return !relative.empty() && *relative.begin() != "..";
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path tells the caller to skip the folders relative to the executable.
    return error ? std::filesystem::path() : executable.parent_path();
}

} // namespace

Resources::Resources(std::filesystem::path assetsFolder) : folder_(std::move(assetsFolder)) {}

std::filesystem::path Resources::DefaultAssetsFolder() {
    const std::filesystem::path executableFolder = ExecutableFolder();
    std::error_code error;
    if (!executableFolder.empty()) {
        for (const std::filesystem::path& candidate :
             {executableFolder / "assets", executableFolder / ".." / "share" / "ronda" / "assets"}) {
            // Normalising turns /opt/bin/../share into /opt/share.
            if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
        }
    }
    // The last resort, returned without checking that it exists.
    return RONDA_ASSETS_DIR;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view resource) const {
    RefuseEscape(resource);
    std::error_code error;
    for (std::string_view extension : kExtensions) {
        std::filesystem::path file = folder_ / (std::string(resource) + std::string(extension));
        // A folder that carries the name is passed over like a missing file, and the next
        // extension is tried.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        // A link that leads outside ends the search with an error; later extensions are not tried.
        if (!ResolvesInside(file, folder_))
            throw ResourceError("resource path \"" + std::string(resource) + "\" leads out of the assets folder");
        return file;
    }
    return std::nullopt;
}

std::filesystem::path Resources::Require(std::string_view resource) const {
    std::optional<std::filesystem::path> file = Find(resource);
    if (!file) throw ResourceError("resource \"" + std::string(resource) + "\" not found in " + folder_.string());
    return *file;
}

std::string Resources::ReadText(std::string_view resource) const {
    const std::filesystem::path file = Require(resource);
    FileText read = ReadFileText(file, kMaxTextBytes);
    if (!read.text)
        throw ResourceError("resource \"" + std::string(resource) + "\" cannot be read from " + file.string() + " (" +
                            DescribeFileTextError(read.error, kMaxTextBytes) + ")");
    // The explicit move avoids copying up to 16 MiB, as a member of a local is not moved by
    // itself.
    return std::move(*read.text);
}

} // namespace engine
