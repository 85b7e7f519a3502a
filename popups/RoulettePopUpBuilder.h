#pragma once
// Makes the roulette dialog under the screen canvas, hidden: its card with
// the title band, the wheel of seven sectors on its Box2D body under a fixed
// pointer, the stake beside it, the spin and continue buttons, and the stake
// stepper over them; binds its buttons.

#include "popups/DialogParts.h"
#include "popups/RoulettePopUp.h"

namespace popups {

class MatchScreen;

class RoulettePopUpBuilder {
public:
    // The wheel's inertia about its centre.
    static constexpr float kWheelInertia = 2;

    static RoulettePopUp& Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
