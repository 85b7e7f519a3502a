#pragma once
// Lights a die: each frame every side of its box takes the die's colour
// darkened by how far the side turns away from a light above the board, so
// the white cube reads as a solid with a bright top. Directions are in the
// dice group's frame (y up from the board).

#include "engine/render/BoxRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector3.h"

namespace match {

class DieShading : public engine::Component {
public:
    // Its materials are the box sides', in side order.
    engine::Ref<engine::BoxRenderer> box;
    engine::Color color = engine::Color::White();
    // Towards the light.
    engine::Vector3 light{-0.35f, 1.0f, 0.55f};
    // The light a side turned away from it still gets.
    float ambient = 0.72f;

    void Update() override;
};

} // namespace match
