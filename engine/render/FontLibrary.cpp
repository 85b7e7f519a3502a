/*
 * Opens the font file once for each pixel size asked for and keeps the handle in a map until the
 * library is destroyed, so callers borrow the pointers and must not close them.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/SdlSession.h"

namespace engine {

FontLibrary::FontLibrary(std::string fontPath) : fontPath_(std::move(fontPath)) {}

FontLibrary::~FontLibrary() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

FontLibrary& FontLibrary::Shared() {
    // Built before the library, so destroyed after it: the fonts are closed while the session
    // still stands.
    static SdlSession session;
    static FontLibrary library;
    return library;
}

TTF_Font* FontLibrary::At(int pixelSize) {
    // Zero and negative sizes share the entry for size 1.
    pixelSize = std::max(pixelSize, 1);
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) throw std::runtime_error("cannot open the font " + fontPath_ + ": " + TTF_GetError());
    fonts_.emplace(pixelSize, font);
    return font;
}

} // namespace engine
