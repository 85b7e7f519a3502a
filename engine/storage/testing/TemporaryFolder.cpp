/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it, contents
 * included, on destruction.
 */
#include "engine/storage/testing/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    // A writable string, because mkdtemp replaces the X characters in place.
    std::string pattern = (std::filesystem::temp_directory_path() / "ronda-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder: " + std::string(std::strerror(errno)));
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Removal errors are dropped, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace engine
