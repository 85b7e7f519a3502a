#pragma once
// A frame read back from a PNG file, for checking what was drawn: the colour
// at a pixel and whether a region holds anything but its background.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

class Screenshot {
public:
    // No value (and an error line) when the file is not a readable picture.
    static std::optional<Screenshot> Load(const std::string& path);

    int Width() const;
    int Height() const;
    // Pixels outside the picture read as fully transparent black.
    Pixel At(int x, int y) const;
    // Pixels in the rectangle that differ from `background` by more than
    // `tolerance` in any channel.
    int CountDiffering(int x, int y, int width, int height, const Pixel& background, int tolerance = 24) const;

private:
    explicit Screenshot(SDL_Surface* surface);
    std::shared_ptr<SDL_Surface> surface_;
};

} // namespace engine
