#pragma once
// The look of a surface of a 3D piece: a colour, optionally over a picture.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"

namespace engine {

struct Material {
    Color color = Color::White();
    std::shared_ptr<Sprite> sprite;
};

} // namespace engine
