/*
 * Implements the atomic replacement as a strict sequence: refuse an unsuitable target, fill and
 * flush a temporary file beside it, close it, rename it, then sync the folder. A failure up to the
 * rename removes the temporary file and throws. The cleanup function recognises leftovers by the
 * same suffix and random length that the writer uses, so the two must change together.
 */
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

// mkostemp replaces the six X with letters and digits.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6;

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(error));
}

void WriteAll(int fd, std::string_view content, const std::filesystem::path& file) {
    while (!content.empty()) {
        // write may accept only part of the content, so the loop drops what was taken and offers
        // the rest; a call interrupted by a signal is simply repeated.
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", file, errno);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void RefuseToReplaceOtherThanARegularFile(const std::filesystem::path& target) {
    struct stat status {};
    // A failing stat, as for a target that does not exist yet, lets the write go on. stat follows
    // links, so a link is judged by what it points to.
    if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw std::runtime_error("cannot replace " + target.string() + ": not a regular file");
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    // For the prefix "prefs.json.tmp-" of 15 characters only names of exactly 21 pass, so
    // "prefs.json.tmp-short" with its 20 does not.
    if (name.size() != prefix.size() + kTemporaryRandomLength || !name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

} // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view content, mode_t mode) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    RefuseToReplaceOtherThanARegularFile(target);
    // The temporary file must share the target's folder, because rename cannot cross file systems.
    std::string temporary = target.string() + std::string(kTemporarySuffix) + std::string(kTemporaryRandomLength, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) Fail("cannot create a temporary file beside", target, errno);

    try {
        // mkostemp creates the file with mode 0600; fchmod then sets the requested mode exactly,
        // unaffected by the umask.
        if (::fchmod(fd, mode) != 0) Fail("cannot set the mode of", temporary, errno);
        WriteAll(fd, content, temporary);
        // Flushing has to come before the rename, or a power cut could leave the new name on a
        // file whose content never reached the disk.
        if (::fsync(fd) != 0) Fail("cannot flush", temporary, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        // Kept before unlink, which may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot close", temporary, error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", target, error);
    }
    SyncFolder(folder);
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = target.filename().string() + std::string(kTemporarySuffix);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        // symlink_status does not follow links, so a link with a matching name is left alone.
        if (IsTemporaryName(entry->path().filename().string(), prefix) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(entry->path(), ignored);
    }
}

} // namespace engine
