#pragma once
// The size a layout group gives this object; a negative value leaves that
// axis at the object's own size.

#include "engine/runtime/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
};

} // namespace engine
