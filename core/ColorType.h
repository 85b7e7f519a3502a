// A seat's colour: the number saved with the player, and the RGBA colour the
// screens draw it with.
#pragma once

#include <cstdint>

enum class ColorType : std::int32_t { Red = 0, Yellow = 1, Green = 2, Gray = 3 };

// A colour of four components from 0 to 1.
struct RgbaColor {
  float r = 0, g = 0, b = 0, a = 1;
  friend bool operator==(const RgbaColor&, const RgbaColor&) = default;
};
