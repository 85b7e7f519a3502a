#pragma once
// One entry of the picture catalogue: a key and its sprite (none when the
// picture could not be found).

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace match {

struct SerializableImage {
    std::string key;
    std::shared_ptr<engine::Sprite> value;
};

} // namespace match
