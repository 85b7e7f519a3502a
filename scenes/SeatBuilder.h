#pragma once
// Builds one seat of the match set-up: the card of a playing seat (its
// avatar in the seat colour, which swaps human and computer player when
// tapped, the editable name and the button that empties the seat) and, in
// its place on an empty seat, the button that adds a player.

#include "engine/runtime/Vector2.h"
#include "scenes/PlayerSelectPrefab.h"
#include "scenes/ScenePieces.h"

namespace scenes {

class SeatBuilder {
public:
    static constexpr engine::Vector2 kSize{470, 580};

    // Seat `index` (0 to 3) centred at `at` under parent, drawn holding `initial`.
    static PlayerSelectPrefab& Build(ScenePieces& pieces, engine::SceneObject& parent, int index, engine::Vector2 at,
                                     PlayerSelectState initial);
};

} // namespace scenes
