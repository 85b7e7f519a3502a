#pragma once
// Reads a whole regular file as bytes, up to a size cap. Anything else in the
// file's place (a folder, a FIFO, a device) is refused without being read,
// and opening it never blocks.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The cap for the small files the application keeps itself: the preferences
// and the device identifier.
inline constexpr std::size_t kSmallFileMaxBytes = 1024 * 1024;

enum class FileTextError { kMissing, kNotRegularFile, kTooLarge, kUnreadable };

// What reading a file gave: its bytes, or why there are none.
struct FileText {
    std::optional<std::string> text;
    FileTextError error = FileTextError::kUnreadable; // when there is no text
};

FileText ReadFileText(const std::filesystem::path& file, std::size_t maxBytes);

// Why a file gave no text, in a few words for a log line.
std::string DescribeFileTextError(FileTextError error, std::size_t maxBytes);

} // namespace engine
