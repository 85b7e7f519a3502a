#pragma once
// A texture as the painters hand it on: the SDL texture (none for a plain
// colour), whether every pixel of it is opaque, so that opaque geometry is
// drawn without blending (much faster on the software renderer), and its
// serial, which names its pixels: no two textures made while the program
// runs share one, even where a freed texture's address is used again.

#include <atomic>
#include <cstdint>

struct SDL_Texture;

namespace engine {

struct DrawnTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = true;
    std::uint64_t serial = 0;
};

// The serial for a texture just made.
inline std::uint64_t NextTextureSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace engine
