/*
 * Places a token on the board and walks it from tile to tile. MoveToPosition starts a walk and
 * SetLerpPosition makes one step of it by handing a move and a turn to the EffectManager. When the
 * move is done its callback snaps the token onto the tile and calls SetLerpPosition for the next
 * one, until no steps are left and the walk's end is reported.
 */
#include "match/GUIPlayer.h"

#include <memory>

#include "core/Player.h"
#include "core/Tiles/Tile.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector3.h"
#include "match/EffectManager.h"
#include "match/GUIBoard.h"
#include "match/RotateEffect.h"
#include "match/TranslateEffect.h"

namespace match {

namespace {

constexpr float kTopLight = 0.3f;

// A rotation rebuilt from Euler angles read in [0, 360).
engine::Quaternion Rebuilt(const engine::Transform& transform) {
    return engine::Quaternion::Euler(transform.GetEulerAngles());
}

} // namespace

void GUIPlayer::Init(Player& p) {
    // Held as a plain pointer, so the player has to outlive the token's use of it; the name is a
    // copy taken now.
    player = &p;
    playerName = p.GetName();
    RgbaColor rgba = p.GetPlayerColor();
    engine::Color color(rgba.r, rgba.g, rgba.b, rgba.a);
    if (meshRenderer && meshRenderer->materials.size() > 1) {
        meshRenderer->materials[1].color = color;
        // The top, lit from above, in a lighter shade.
        meshRenderer->materials[0].color = engine::Color::Lerp(color, engine::Color::White(), kTopLight);
    }
}

void GUIPlayer::ChangeSprite(std::shared_ptr<engine::Sprite> sprite) {
    playerToken->material.sprite = std::move(sprite);
}

void GUIPlayer::ActivePlayersGlow(bool active, engine::Color playerColor) {
    playerGlow->SetActive(active);
    if (auto* glow = playerGlow->GetComponent<engine::QuadRenderer>()) glow->material.color = playerColor;
}

void GUIPlayer::SetPosition(const engine::Transform& t, int position) {
    positionIndex = position;
    engine::Transform& own = GetObject().GetTransform();
    own.SetPosition(t.GetPosition());
    own.SetRotation(Rebuilt(t));
}

void GUIPlayer::SetPlayerPosition(const GUIBoard& board) {
    // A token without a player, or whose player is on no tile, stays where it is.
    if (!player || !player->GetPosition()) return;
    const Tile& tile = *player->GetPosition();
    SetPosition(board.GetTileTransformPosition(tile), GUIBoard::GetTilePosition(tile));
}

void GUIPlayer::MoveToPosition(const GUIBoard& board, int amount, int initialPosition, WalkEnd action) {
    GetObject().GetTransform().SetPosition(board.GetTileWorldPosition(initialPosition));
    if (amount < 1) {
        // Put off so that the caller gets its answer after this call has returned; positionIndex
        // is read when the callback runs.
        RunAtEndOfFrame([this, action = std::move(action)] {
            if (action) action(positionIndex);
        });
        return;
    }
    moving = true;
    // The next tile is counted from positionIndex; initialPosition only sets the point the token
    // walks from. On 40 tiles, 39 + 1 reaches the count and wraps to 0.
    int next = positionIndex + 1 >= board.GetTileCount() ? 0 : positionIndex + 1;
    SetLerpPosition(board.GetGuiTile(next).GetObject().GetTransform(), next, amount - 1, std::move(action), &board);
}

void GUIPlayer::SetLerpPosition(const engine::Transform& t, int position, int amount, WalkEnd action,
                                const GUIBoard* board) {
    positionIndex = position;
    engine::SceneObject& token = GetObject();
    engine::Transform& own = token.GetTransform();
    // From 0 degrees the token now reads 359.99, which looks almost the same but is nearer in
    // number to a target such as 270.
    if (t.GetEulerAngles().z > 180) {
        engine::Vector3 angles = own.GetEulerAngles();
        own.SetRotation(engine::Quaternion::Euler(angles.x, angles.y, angles.z + 359.99f));
    }
    // Copied out of t, so the callback that runs later does not need that transform.
    const engine::Vector3 target = t.GetPosition();
    const engine::Quaternion turn = Rebuilt(t);
    engine::Ref<const GUIBoard> walkBoard(board);
    auto stepDone = [this, target, turn, amount, action = std::move(action), walkBoard, walking = board != nullptr] {
        // Standing exactly on the tile reached, the next step starts from it.
        GetObject().GetTransform().SetPosition(target);
        GetObject().GetTransform().SetRotation(turn);
        const GUIBoard* stillThere = walkBoard.Get();
        // If the board is gone when a step ends, the steps left are dropped and the walk ends on
        // the tile just reached.
        if (amount >= 1 && walking && stillThere) {
            int next = positionIndex + 1 >= stillThere->GetTileCount() ? 0 : positionIndex + 1;
            SetLerpPosition(stillThere->GetGuiTile(next).GetObject().GetTransform(), next, amount - 1, action,
                            stillThere);
            return;
        }
        // Cleared before the callback, so an action that starts another walk leaves the flag set.
        moving = false;
        if (action) action(positionIndex);
    };
    EffectManager* effects = EffectManager::instance();
    // With no effect manager each step finishes at once, so a whole walk runs inside this one
    // call.
    if (!effects) {
        stepDone();
        return;
    }
    // The steps left are part of the key, so the steps of one walk differ: a walk of 3 uses
    // 2translate, 1translate and 0translate. Only the move carries stepDone, which sets the final
    // rotation as well.
    effects->AddEffect(std::to_string(amount) + "translate",
                       std::make_shared<TranslateEffect>(translateTime, target, token, std::move(stepDone)));
    effects->AddEffect(std::to_string(amount) + "rotate", std::make_shared<RotateEffect>(translateTime, turn, token));
}

} // namespace match
