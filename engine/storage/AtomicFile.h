#pragma once
// Replaces a file's content so that a reader sees either the old file whole or
// the new one whole: the text goes to a temporary file in the same folder,
// is flushed to the disk, then renamed over the target.

#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace engine {

// Throws std::runtime_error naming the file and the cause; the target is
// then untouched and no temporary file is left behind. Something other than
// a regular file in the target's place (a folder, a FIFO, a device, or a link
// to one) is never replaced.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view content, mode_t mode);

// Removes the temporary files that writes of the target cut short (a killed
// process) left beside it. Only regular files named as this writer names them
// are removed; failures are ignored.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target);

} // namespace engine
