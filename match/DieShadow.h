#pragma once
// The soft shadow under a die: a flat picture on the board below the die
// that follows it, smaller and fainter while the die is high in the air.
// Positions are in the dice group's frame (y up from the board).

#include "engine/render/QuadRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "match/Dice.h"

namespace match {

class DieShadow : public engine::Component {
public:
    engine::Ref<Dice> die;
    engine::Ref<engine::QuadRenderer> quad;
    // Above the board, so the board never covers it.
    float lift = 0.02f;
    // Its side with the die on the board, and the opacity it has then.
    float side = 1.5f;
    float opacity = 0.45f;
    // Height at which the shadow has faded to its faintest and shrunk to its least.
    float fadeHeight = 14;
    float faintest = 0.15f;
    float smallest = 0.6f;

    void Update() override;
};

} // namespace match
