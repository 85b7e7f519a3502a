/*
 * Loads a picture file and reads single pixels from it. Load converts whatever layout the file has
 * to ARGB8888, and At relies on that when it reads a pixel as one 32-bit value.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

// Copies of a Screenshot share the surface, which is freed with the last of them.
Screenshot::Screenshot(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface) {}

std::optional<Screenshot> Screenshot::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!converted) {
        Log::Error("Screenshot: cannot read " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    return Screenshot(converted);
}

int Screenshot::Width() const {
    return surface_->w;
}

int Screenshot::Height() const {
    return surface_->h;
}

Pixel Screenshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Pixel{};
    // The pitch counts bytes and may exceed four times the width, so the row is found before the
    // cast to 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
    Pixel pixel;
    SDL_GetRGBA(value, surface_->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
    return pixel;
}

// Compares red, green and blue but not alpha. At the default tolerance a difference of 24 is not
// counted and 25 is.
int Screenshot::CountDiffering(int x, int y, int width, int height, const Pixel& background, int tolerance) const {
    int count = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            Pixel p = At(column, row);
            if (std::abs(p.r - background.r) > tolerance || std::abs(p.g - background.g) > tolerance ||
                std::abs(p.b - background.b) > tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace engine
