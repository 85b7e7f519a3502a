#pragma once
// Where the squares of a dialog's mini-board stand: a ring of 11 squares a
// side around `centre`, position 0 at the bottom right corner, then along
// the bottom to the left, up, along the top and down the right.

#include "engine/runtime/Vector2.h"

namespace popups {

struct MiniBoardRing {
    static constexpr int kSide = 11;

    static constexpr engine::Vector2 SquareAt(int position, engine::Vector2 centre, float square) {
        const float edge = (kSide - 1) * square / 2;
        const int side = position / (kSide - 1), step = position % (kSide - 1);
        const float run = edge - step * square;
        switch (side) {
        case 0:
            return {centre.x + run, centre.y - edge};
        case 1:
            return {centre.x - edge, centre.y - run};
        case 2:
            return {centre.x - run, centre.y + edge};
        default:
            return {centre.x + edge, centre.y + run};
        }
    }
};

} // namespace popups
