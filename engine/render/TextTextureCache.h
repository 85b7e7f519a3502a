#pragma once
// Text drawn once into a texture and kept while it is drawn every frame.
// Texts are drawn white; the colour comes from the vertex colour when drawn,
// so a recoloured or fading text costs no new texture. A texture unused for a
// whole frame is freed at the end of the next one.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextAlign.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;

struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t serial = 0; // as a DrawnTexture's
};

class TextTextureCache {
public:
    TextTextureCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // wrapWidth <= 0: no wrapping. Empty text gives a texture-less result.
    const RenderedText& Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, int, TextAlign>;
    struct Entry {
        RenderedText rendered;
        std::uint64_t lastUsedFrame = 0;
    };
    RenderedText Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
