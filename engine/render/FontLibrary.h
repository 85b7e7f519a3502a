#pragma once
// The interface font at every pixel size in use, opened on first request.
// Works without a window, so headless layout measures text exactly as the
// screen does.

#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    // DejaVu Sans: it has the Spanish and Portuguese accents and the infinite sign.
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit FontLibrary(std::string fontPath = kDefaultFontPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The library of the default font that interface texts measure and draw
    // with; it keeps SDL's font subsystem up for the rest of the run.
    static FontLibrary& Shared();

    // Throws std::runtime_error when the font file cannot be opened.
    TTF_Font* At(int pixelSize);

private:
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace engine
