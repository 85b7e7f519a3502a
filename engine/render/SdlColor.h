#pragma once
// Conversion of the engine's float colours to SDL's byte colours.

#include <SDL_pixels.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/runtime/Color.h"

namespace engine {

inline std::uint8_t ChannelToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color ToSdlColor(const Color& color) {
    return SDL_Color{ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
}

} // namespace engine
