/*
 * Maps a sprite's id to its texture, made by the first Get and returned by later ones. Entries
 * hold the sprite weakly, so the cache does not keep pictures alive; DropUnused has to be called
 * to free the textures of those that are gone.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    for (auto& [id, entry] : entries_)
        if (entry.drawn.texture) SDL_DestroyTexture(entry.drawn.texture);
}

DrawnTexture TextureCache::Get(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return DrawnTexture{};
    auto found = entries_.find(sprite->Id());
    if (found != entries_.end()) return found->second.drawn;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, sprite->Surface());
    if (!texture) Log::Error("Render: cannot make the texture of " + sprite->Name() + ": " + SDL_GetError());
    DrawnTexture drawn{texture, sprite->IsOpaque(), texture ? NextTextureSerial() : 0};
    // Stored even when the texture could not be made, so later calls neither try again nor repeat
    // the error line.
    entries_.emplace(sprite->Id(), Entry{sprite, drawn});
    return drawn;
}

void TextureCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.drawn.texture) SDL_DestroyTexture(it->second.drawn.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
