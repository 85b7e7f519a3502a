#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    for (auto& [id, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return nullptr;
    auto found = entries_.find(sprite->Id());
    if (found != entries_.end()) return found->second.texture;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, sprite->Surface());
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
        Log::Error("Render: cannot make the texture of " + sprite->Name() + ": " + SDL_GetError());
    entries_.emplace(sprite->Id(), Entry{sprite, texture});
    return texture;
}

void TextureCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
