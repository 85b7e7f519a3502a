#pragma once
// Small pictures for the decoding tests, encoded as PNG or JPEG with
// SDL_image from known pixels.

#include "engine/http/DecodedImage.h"

#include <string>

namespace engine {

class TestPictures {
public:
    // A picture whose every pixel differs from its neighbours, alpha included.
    static DecodedImage Pattern(int width, int height);
    static std::string Png(const DecodedImage& image);
    static std::string Jpeg(const DecodedImage& image);
};

} // namespace engine
