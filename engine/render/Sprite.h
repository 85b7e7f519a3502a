#pragma once
// A picture's pixels, loaded from a PNG file, an SVG document drawn at the
// size it is shown at, or bytes (a download), and shared by every image that
// shows it. It needs no renderer: the texture is made on first draw by the
// TextureCache.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/runtime/Color.h"

struct SDL_Surface;

namespace engine {

class Sprite {
public:
    // nullptr, with an error line naming the file, when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // The SVG document drawn as large as fits in width x height pixels,
    // keeping its proportions; nullptr, with an error line naming the file,
    // when it cannot be read.
    static std::shared_ptr<Sprite> LoadSvg(const std::string& path, int width, int height);
    // nullptr, with an error line naming the picture, for bytes that are no picture.
    static std::shared_ptr<Sprite> FromBytes(std::span<const std::uint8_t> bytes, const std::string& name);
    // A plain rectangle of one colour (placeholders, tests).
    static std::shared_ptr<Sprite> Solid(int width, int height, const Color& color, const std::string& name);

    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const;
    int Height() const;
    // Stable for the sprite's life; the texture cache's key.
    std::uint64_t Id() const { return id_; }
    SDL_Surface* Surface() const { return surface_; }
    // Every pixel fully opaque: drawn without blending when not faded.
    bool IsOpaque() const { return opaque_; }

private:
    Sprite(SDL_Surface* surface, std::string name);
    static std::shared_ptr<Sprite> Adopt(SDL_Surface* surface, const std::string& name);
    SDL_Surface* surface_;
    std::string name_;
    std::uint64_t id_;
    bool opaque_;
};

} // namespace engine
