/*
 * Makes sprites from files, bytes in memory or a single colour, all held as ARGB8888 surfaces.
 * Each maker passes its surface, or null if it got none, to Adopt, which logs a failure or
 * converts the surface and wraps it. When SDL fails, the caller gets a null pointer, not an
 * exception.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/log/Log.h"
#include "engine/render/SdlColor.h"

namespace engine {

namespace {

// Ids are not reused as addresses can be, and the atomic count keeps them distinct across threads.
std::atomic<std::uint64_t> nextSpriteId{1};

// The surface is ARGB8888: the alpha byte is the top one.
bool AllOpaque(const SDL_Surface& surface) {
    // Stops at the first pixel whose alpha is below 255; even 254 makes the sprite count as not
    // opaque.
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                                 y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

} // namespace

// The surface must not be null, since its pixels are scanned here, once for the sprite's life.
Sprite::Sprite(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), id_(nextSpriteId++), opaque_(AllOpaque(*surface)) {}

Sprite::~Sprite() {
    SDL_FreeSurface(surface_);
}

int Sprite::Width() const {
    return surface_->w;
}

int Sprite::Height() const {
    return surface_->h;
}

// Takes over the surface on every path: the source is freed even when the conversion fails, so
// callers must not use it afterwards.
std::shared_ptr<Sprite> Sprite::Adopt(SDL_Surface* surface, const std::string& name) {
    if (!surface) {
        Log::Error("Sprite: cannot read " + name + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) {
        Log::Error("Sprite: cannot convert " + name + ": " + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<Sprite>(new Sprite(converted, name));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    return Adopt(IMG_Load(path.c_str()), path);
}

std::shared_ptr<Sprite> Sprite::LoadSvg(const std::string& path, int width, int height) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) return Adopt(nullptr, path);
    // The loader leaks what it parsed from a text that holds no document.
    SDL_Surface* surface = nullptr;
    // The check puts the stream back where it was, so the loader still reads from the start. The
    // text set in the other branch is what Adopt logs.
    if (IMG_isSVG(stream))
        surface = IMG_LoadSizedSVG_RW(stream, width, height);
    else
        IMG_SetError("not an SVG document");
    // The sized SVG loader leaves the stream open, so it is closed here on both paths.
    SDL_RWclose(stream);
    return Adopt(surface, path);
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::span<const std::uint8_t> bytes, const std::string& name) {
    // The stream reads the caller's bytes in place, and they are needed only until this call
    // returns. Empty input gives no stream, and so a null sprite.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Adopt(stream ? IMG_Load_RW(stream, 1) : nullptr, name);
}

std::shared_ptr<Sprite> Sprite::Solid(int width, int height, const Color& color, const std::string& name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        SDL_Color sdl = ToSdlColor(color);
        // The fill writes alpha as it is, without blending, so a translucent colour gives a sprite
        // that is not opaque.
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, sdl.r, sdl.g, sdl.b, sdl.a));
    }
    return Adopt(surface, name);
}

} // namespace engine
