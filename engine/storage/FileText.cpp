#include "engine/storage/FileText.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) return std::nullopt;
    return text;
}

} // namespace engine
