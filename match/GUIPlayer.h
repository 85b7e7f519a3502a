#pragma once
// A seat's token on the board: a 3D piece in the seat's colour topped by the
// token picture, with a glow ring under it while its player is on turn. The
// rules engine moves a player at once; the token then walks there, one tile
// per step of translateTime seconds (forward, wrapping from the last tile
// view to 0), and reports where it stopped. Steps run as a translate and a
// rotate effect of the effect manager, so a step lasts translateTime of game
// time.

#include <functional>
#include <memory>
#include <string>

#include "app/GameManager.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Transform.h"

class Player;

namespace match {

class GUIBoard;

class GUIPlayer : public engine::Component {
public:
    using WalkEnd = std::function<void(int endIndex)>;

    // ---- The template's parts (set by GUIPlayerBuilder)
    engine::Ref<engine::QuadRenderer> playerToken;
    // Its second material carries the seat colour (the sides); the first
    // is the top, in a lighter shade.
    engine::Ref<engine::BoxRenderer> meshRenderer;
    // Shows a QuadRenderer.
    engine::Ref<engine::SceneObject> playerGlow;

    Player* player = nullptr;
    std::string playerName;
    // Board index of the tile view the token stands on or is heading for.
    int positionIndex = 0;
    // Seconds of one step of a walk.
    float translateTime = GameManager::PLAYER_TRANSLATE_DEFAULT_SPEED;
    // A walk started by MoveToPosition is under way.
    bool moving = false;

    void Init(Player& p);
    void ChangeSprite(std::shared_ptr<engine::Sprite> sprite);
    void ActivePlayersGlow(bool active, engine::Color playerColor);
    // Puts the token on the tile view at once (its position and its rotation
    // rebuilt from the view's Euler angles).
    void SetPosition(const engine::Transform& t, int position);
    void SetPlayerPosition(const GUIBoard& board);
    // Walks `amount` tiles forward from tile view initialPosition; `action`
    // receives the index where the walk ended. A walk of 0 or fewer tiles
    // takes no step: the token stays and `action` runs at the end of the frame.
    void MoveToPosition(const GUIBoard& board, int amount, int initialPosition, WalkEnd action);
    // One step to tile view `t` (board index `position`), `amount` steps
    // still to go after it; without a board no step follows.
    void SetLerpPosition(const engine::Transform& t, int position, int amount, WalkEnd action, const GUIBoard* board);

    bool IsMoving() const { return moving; }
    float GetTranslateSpeed() const { return translateTime; }
    void SetTranslateSpeed(float speed) { translateTime = speed; }
};

} // namespace match
