/*
 * Builds RGBA pictures from a formula and encodes them in memory. Pattern computes the pixels,
 * while Png and Jpeg pass their saver to Encode, which wraps the pixels in an SDL surface, saves
 * into a buffer and returns the bytes written. A surface that cannot be made or a save that fails
 * throws std::runtime_error.
 */
#include "engine/http/testing/TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename Save>
std::string Encode(const DecodedImage& image, Save save) {
    // SDL takes a writable pointer and the surface does not own its pixels, so this copy is
    // declared first and outlives the surface.
    std::vector<std::uint8_t> pixels = image.pixels;
    const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("test picture: ") + SDL_GetError());
    // The memory target cannot grow, so the room is set up front: a 10 by 10 picture gets 65536 +
    // 800 bytes.
    std::vector<char> buffer(64 * 1024 + pixels.size() * 2);
    SDL_RWops* target = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (save(surface.get(), target) != 0) {
        SDL_RWclose(target);
        throw std::runtime_error(std::string("test picture: ") + IMG_GetError());
    }
    const auto size = static_cast<std::size_t>(SDL_RWtell(target));
    SDL_RWclose(target);
    return std::string(buffer.data(), size);
}

} // namespace

DecodedImage TestPictures::Pattern(int width, int height) {
    DecodedImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap modulo 256: red is 241 at x = 6 and 25 at x = 7.
            image.pixels.push_back(static_cast<std::uint8_t>(40 * x + 1));
            image.pixels.push_back(static_cast<std::uint8_t>(60 * y + 2));
            image.pixels.push_back(static_cast<std::uint8_t>(x * y + 3));
            image.pixels.push_back(static_cast<std::uint8_t>(255 - 10 * (x + y)));
        }
    }
    return image;
}

std::string TestPictures::Png(const DecodedImage& image) {
    // The 0 leaves the target open, since Encode still reads its position and closes it.
    return Encode(image, [](SDL_Surface* surface, SDL_RWops* target) { return IMG_SavePNG_RW(surface, target, 0); });
}

std::string TestPictures::Jpeg(const DecodedImage& image) {
    return Encode(image,
                  [](SDL_Surface* surface, SDL_RWops* target) { return IMG_SaveJPG_RW(surface, target, 0, 90); });
}

} // namespace engine
