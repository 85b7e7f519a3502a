#pragma once
// Builds the set-up's turn-order panel: the heading, the hint to spin, the
// wheel on its Box2D body with one face per number of players and the
// pointer above it, the column where the order banners appear, and the back
// and start buttons. The panel starts hidden.
//
// Segment i of the face for n players spans, in the wheel's own frame, the
// n-th of the circle just clockwise of the pointer (at the top): with the
// wheel turned by r degrees counter-clockwise, the segment under the pointer
// is the one with 360/n x i < r <= 360/n x (i+1), the seat the panel's
// angle rule picks to play first.

#include "scenes/RoulettePanel.h"
#include "scenes/ScenePieces.h"

#include <functional>

namespace scenes {

struct RoulettePanelActions {
    std::function<void()> back;
    std::function<void()> start;
};

class RoulettePanelBuilder {
public:
    // The wheel's body: a spin's torque acts on this inertia.
    static constexpr float kWheelInertia = 2;

    static RoulettePanel& Build(ScenePieces& pieces, engine::SceneObject& parent, RoulettePanelActions actions);
};

} // namespace scenes
