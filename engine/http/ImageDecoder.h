#pragma once
// Decodes a PNG or JPEG picture held in memory into RGBA pixels with
// SDL_image. Anything else, and any picture with more pixels than the bound,
// is refused before decoding.

#include "engine/http/DecodedImage.h"

#include <cstdint>
#include <string_view>

namespace engine {

class ImageDecoder {
public:
    explicit ImageDecoder(std::int64_t maxPixels);

    // Throws std::runtime_error with a short reason when the bytes are refused
    // or do not decode.
    DecodedImage Decode(std::string_view bytes) const;

private:
    std::int64_t maxPixels_;
};

} // namespace engine
