#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(error));
}

void WriteAll(int fd, std::string_view content, const std::filesystem::path& file) {
    while (!content.empty()) {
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

} // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view content, mode_t mode) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string temporary = target.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) Fail("cannot create a temporary file beside", target, errno);

    try {
        if (::fchmod(fd, mode) != 0) Fail("cannot set the mode of", temporary, errno);
        WriteAll(fd, content, temporary);
        if (::fsync(fd) != 0) Fail("cannot flush", temporary, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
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

} // namespace engine
