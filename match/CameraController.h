#pragma once
// The board camera's moves, always timed: in front of a tile view (shifted
// towards the board's centre by its side, DISTANCE_FROM_BOARD before it, and
// turned like the view, so the tile reads upright), to the tile under a
// token, from tile to tile, or back to the starting pose taken once per
// match scene. At most one move and one turn run: a new move first ends the
// running ones at their end state.

#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/Vector3.h"
#include "match/Effect.h"

namespace match {

class GUIBoard;
class GUIPlayer;

class CameraController : public engine::Component {
public:
    static constexpr float TRANSLATE_TIME = 0.5f;
    static constexpr float MOVE_TIME = 0.2f;
    static constexpr float DISTANCE_FROM_BOARD = -140;
    // Side shift towards the board's centre in front of a tile.
    static constexpr float SIDE_OFFSET = 40;

    // The board view whose tile views the camera visits (set in the scene).
    engine::Ref<GUIBoard> board;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    // Board index of the tile the camera was last sent to by token or by steps.
    int actualPosition = 0;
    std::shared_ptr<Effect> translateEffect;
    std::shared_ptr<Effect> rotateEffect;
    // Shifts of the starting pose on 3:4 screens (down, and in depth).
    float iPadCameraOffset_Y = 10;
    float iPadCameraOffset_X = 75;

    // Takes the starting pose (shifted first on a 3:4 screen).
    void Initialize();
    void MoveToPosition(const engine::Transform& transform, float time);
    void MoveToPosition(engine::Vector3 position, const engine::Transform& transform, float time);
    void FocusOnPlayer(const GUIPlayer& player);
    // One tile view forward or back (wrapping); answers the new actualPosition.
    int MoveNextInBoard();
    int MovePrevInBoard();
    void ResetPosition() { ResetPosition(TRANSLATE_TIME); }
    void ResetPosition(float time);

private:
    void MoveTo(engine::Vector3 position, engine::Quaternion rotation, float time);
    void MoveToTile(int index, float time);
};

} // namespace match
