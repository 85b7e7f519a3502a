/*
 * Keeps one texture for each combination of text, size, wrap width and alignment. On a miss, Get
 * has Render lay out the lines, draw them onto one transparent surface and upload that as a
 * texture. Get stamps the entry with the current frame number, and EndFrame frees entries with an
 * old stamp before moving the number on, so EndFrame belongs once at the end of each frame.
 */
#include "engine/render/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"
#include "engine/render/DrawnTexture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace engine {

// The renderer is borrowed and must outlive the cache, whose destructor still frees textures made
// with it.
TextTextureCache::TextTextureCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

// The reference stays good while other texts are added, since a map does not move its nodes, but
// EndFrame may remove the entry. Results without a texture are kept too, so a failure is not
// retried while the text is still asked for.
const RenderedText& TextTextureCache::Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    Key key{text, pixelSize, wrapWidth, align};
    auto found = entries_.find(key);
    if (found == entries_.end())
        found = entries_.emplace(std::move(key), Entry{Render(text, pixelSize, wrapWidth, align), frame_}).first;
    found->second.lastUsedFrame = frame_;
    return found->second.rendered;
}

void TextTextureCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last used in frame 5 survives the ends of frames 5 and 6 and goes at the end of
        // 7, as 5 + 1 < 7. Adding on the left avoids an unsigned wrap below zero in frame 0.
        if (it->second.lastUsedFrame + 1 < frame_) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

RenderedText TextTextureCache::Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    TTF_Font* font = fonts_.At(pixelSize);
    TextBlock block = TextLayout::Arrange(font, text, wrapWidth);
    if (block.width <= 0 || block.height <= 0) return RenderedText{};
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        Log::Error(std::string("Render: cannot draw a text: ") + SDL_GetError());
        return RenderedText{};
    }
    // Transparent but white, so filtering at glyph edges cannot mix in black.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    int y = 0;
    for (const TextLine& line : block.lines) {
        if (!line.text.empty()) {
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (drawn) {
                int x = align == TextAlign::Left     ? 0
                        : align == TextAlign::Center ? (block.width - line.width) / 2
                                                     : block.width - line.width;
                SDL_Rect at{x, y, drawn->w, drawn->h};
                // Copies the glyphs' alpha as it is instead of blending it with the canvas.
                SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(drawn, nullptr, canvas, &at);
                SDL_FreeSurface(drawn);
            }
        }
        y += block.lineHeight;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (!texture) {
        Log::Error(std::string("Render: cannot make a text texture: ") + SDL_GetError());
        return RenderedText{};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return RenderedText{texture, block.width, block.height, NextTextureSerial()};
}

} // namespace engine
