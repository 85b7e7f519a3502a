#pragma once
// A picture decoded to 8-bit RGBA pixels (red first), row after row with no
// padding, ready to be turned into a sprite's texture.

#include <cstdint>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes
};

} // namespace engine
