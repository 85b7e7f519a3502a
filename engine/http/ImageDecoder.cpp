/*
 * Turns picture bytes into tightly packed RGBA rows, checking the header against the bounds before
 * SDL_image sees the data. Decode hands the format found by that check to the loader, so the bytes
 * are decoded as the type their signature names. Refusals and library failures leave as
 * std::runtime_error, and surfaces sit in SurfacePtr so that a throw on the way frees them.
 */
#include "engine/http/ImageDecoder.h"

#include "engine/http/ImageHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

ImageHeader CheckedHeader(std::string_view bytes, std::int64_t maxPixels) {
    const std::optional<ImageHeader> header = ImageHeader::Read(bytes);
    if (!header) throw std::runtime_error("not a PNG or JPEG picture");
    if (header->width <= 0 || header->height <= 0) throw std::runtime_error("the picture is empty");
    // Dividing avoids a product that could overflow 64 bits. For 4x3 a bound of 12 gives 12 / 3 =
    // 4 and passes, while 11 gives 3 and refuses. The check above has already ruled out a zero
    // divisor.
    if (header->width > maxPixels / header->height) {
        throw std::runtime_error("the picture is " + std::to_string(header->width) + "x" +
                                 std::to_string(header->height) + ", more than " +
                                 std::to_string(maxPixels) + " pixels");
    }
    // The size is cast to int for SDL below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw std::runtime_error("the picture is too large");
    return *header;
}

SurfacePtr LoadRgba(std::string_view bytes, ImageFormat format) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) throw std::runtime_error(std::string("the picture could not be read: ") + SDL_GetError());
    // The 1 makes SDL_image close the source, on failure too.
    const SurfacePtr loaded(IMG_LoadTyped_RW(source, 1, format == ImageFormat::Png ? "PNG" : "JPG"));
    if (!loaded) throw std::runtime_error(std::string("the picture does not decode: ") + IMG_GetError());
    // RGBA32 means the byte order R, G, B, A on any endianness.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(std::string("the picture could not be converted: ") + SDL_GetError());
    return rgba;
}

} // namespace

ImageDecoder::ImageDecoder(std::int64_t maxPixels) : maxPixels_(maxPixels) {}

DecodedImage ImageDecoder::Decode(std::string_view bytes) const {
    const ImageHeader header = CheckedHeader(bytes, maxPixels_);
    const SurfacePtr surface = LoadRgba(bytes, header.format);

    DecodedImage image;
    image.width = surface->w;
    image.height = surface->h;
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
    // Sized before the lock, so a failed allocation cannot leave the surface locked.
    image.pixels.resize(rowBytes * static_cast<std::size_t>(surface->h));
    if (SDL_LockSurface(surface.get()) != 0) {
        throw std::runtime_error(std::string("the picture could not be read: ") + SDL_GetError());
    }
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are copied one by one because pitch may include padding beyond width * 4.
        std::memcpy(image.pixels.data() + row * rowBytes, source + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(surface.get());
    return image;
}

} // namespace engine
