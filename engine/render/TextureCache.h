#pragma once
// The renderer's texture of each sprite, made on first draw and freed once
// the sprite itself is gone.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/DrawnTexture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // No texture (a plain colour) for no sprite, or when the texture cannot
    // be made (logged once).
    DrawnTexture Get(const std::shared_ptr<Sprite>& sprite);
    // Frees the textures of sprites that no longer exist.
    void DropUnused();

private:
    struct Entry {
        std::weak_ptr<Sprite> sprite;
        DrawnTexture drawn;
    };
    SDL_Renderer* renderer_;
    std::map<std::uint64_t, Entry> entries_;
};

} // namespace engine
