#pragma once
// Reads a whole file as bytes.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's content, or none when it cannot be opened or read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

} // namespace engine
