#pragma once
// The format and size of a PNG or JPEG picture, read from its first bytes
// without decoding it, so that an oversized picture is refused before any
// pixel memory is taken.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    std::int64_t width = 0;
    std::int64_t height = 0;

    // The header of these bytes, or none when they do not start a PNG or a
    // JPEG picture whose size can be read.
    static std::optional<ImageHeader> Read(std::string_view bytes);
};

} // namespace engine
