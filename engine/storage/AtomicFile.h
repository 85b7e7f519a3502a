#pragma once
// Replaces a file's content so that a reader sees either the old file whole or
// the new one whole: the text goes to a temporary file in the same folder,
// is flushed to the disk, then renamed over the target.

#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace engine {

// Throws std::runtime_error naming the file and the cause; the target is
// then untouched and no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view content, mode_t mode);

} // namespace engine
