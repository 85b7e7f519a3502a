#pragma once
// The templates of the chooser an empty seat opens, one per side it opens
// to: a card over the seat with two choices, human and computer player,
// each with its avatar (tinted with the seat's colour when it opens).

#include "engine/runtime/Prefab.h"
#include "scenes/ScenePieces.h"

namespace scenes {

enum class ChooserSide { Left, Right };

class PlayerTypeSelectorBuilder {
public:
    static engine::Prefab Template(const ScenePieces& pieces, ChooserSide side);
};

} // namespace scenes
