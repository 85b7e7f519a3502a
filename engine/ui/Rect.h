#pragma once
// An axis-aligned rectangle of the interface, y up: its lower-left corner
// and its size.

#include "engine/runtime/Vector2.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 point) const { return point.x >= x && point.x <= XMax() && point.y >= y && point.y <= YMax(); }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
