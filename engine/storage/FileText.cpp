/*
 * Opens the file once and does its checks and reads on that one descriptor, so a file swapped in
 * under the same name midway cannot slip past the type check. Results come back as a value: either
 * the bytes or an error code, with no exception for an unreadable file.
 */
#include "engine/storage/FileText.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Closes the descriptor on each of the early returns below. Copying is deleted because two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }

private:
    int fd_;
};

FileText Failure(FileTextError error) { return {std::nullopt, error}; }

} // namespace

FileText ReadFileText(const std::filesystem::path& file, std::size_t maxBytes) {
    // Non-blocking so that a FIFO without a writer does not hang the open.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) return Failure(errno == ENOENT ? FileTextError::kMissing : FileTextError::kUnreadable);
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) return Failure(FileTextError::kUnreadable);
    if (!S_ISREG(status.st_mode)) return Failure(FileTextError::kNotRegularFile);
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return Failure(FileTextError::kTooLarge);

    // The size is only a hint: the file may grow while it is read.
    std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
    // The one byte beyond the reported size lets a file of unchanged length end with a zero read,
    // without growing the buffer.
    std::size_t length = 0;
    for (;;) {
        if (length == text.size()) {
            if (length > maxBytes) return Failure(FileTextError::kTooLarge);
            // The buffer stops at one byte over the cap, enough to prove the file too large. With
            // a reported size of 0, a cap of 8 and reads that fill the buffer, it grows 1, 2, 4,
            // 8, 9, and the ninth byte causes the refusal.
            text.resize(std::min(2 * length, maxBytes + 1));
        }
        const ssize_t got = ::read(fd.Get(), text.data() + length, text.size() - length);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure(FileTextError::kUnreadable);
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > maxBytes) return Failure(FileTextError::kTooLarge);
    text.resize(length);
    // The error field keeps its default here, so callers must look at text first.
    return {std::move(text)};
}

std::string DescribeFileTextError(FileTextError error, std::size_t maxBytes) {
    switch (error) {
    case FileTextError::kMissing:
        return "the file does not exist";
    case FileTextError::kNotRegularFile:
        return "not a regular file";
    case FileTextError::kTooLarge:
        return "larger than " + std::to_string(maxBytes) + " bytes";
    case FileTextError::kUnreadable:
        break;
    }
    return "the file cannot be read";
}

} // namespace engine
