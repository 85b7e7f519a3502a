/*
 * Works out a goal pose for the camera and hands it to one timed translation and one timed
 * rotation. Visits to tiles and tokens and steps along the ring end in the same MoveToPosition,
 * which adds the side shift and the distance; resetting goes straight to MoveTo with the stored
 * pose. Initialize must therefore run before the first reset.
 */
#include "match/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/runtime/FloatMath.h"
#include "engine/runtime/SceneObject.h"
#include "match/EffectManager.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "match/RotateEffect.h"
#include "match/TranslateEffect.h"

namespace match {

void CameraController::Initialize() {
    engine::Transform& own = GetObject().GetTransform();
    engine::Camera* main = engine::Camera::Main(GetRuntime());
    // A screen of 1440 by 1920 has the aspect 0.75. The shift is added to the current position, so
    // a second call on such a screen would shift again.
    if (main && engine::FloatMath::Approximately(main->GetAspect(), 0.75f))
        own.SetPosition(own.GetPosition() + engine::Vector3{0, -iPadCameraOffset_Y, iPadCameraOffset_X});
    initialPosition = own.GetPosition();
    initialRotation = own.GetRotation();
}

void CameraController::MoveToPosition(const engine::Transform& transform, float time) {
    MoveToPosition(transform.GetPosition(), transform, time);
}

void CameraController::MoveToPosition(engine::Vector3 position, const engine::Transform& transform, float time) {
    const float angle = transform.GetEulerAngles().z;
    engine::Vector3 target = position;
    // Compared exactly, so a target at another angle, such as 45, gets no side shift. At 90 the
    // camera moves 40 towards lower x.
    if (angle == 90) target.x -= SIDE_OFFSET;
    if (angle == 270) target.x += SIDE_OFFSET;
    if (angle == 0) target.y += SIDE_OFFSET;
    if (angle == 180) target.y -= SIDE_OFFSET;
    // The constant is negative: a tile at z 0 puts the camera at z -140.
    target.z += DISTANCE_FROM_BOARD;
    MoveTo(target, transform.GetRotation(), time);
}

void CameraController::FocusOnPlayer(const GUIPlayer& player) {
    // Remembered so that later steps go on from the token's tile.
    actualPosition = player.positionIndex;
    MoveToTile(actualPosition, TRANSLATE_TIME);
}

int CameraController::MoveNextInBoard() {
    // With 40 tiles, 39 + 1 reaches the count and gives 0.
    actualPosition = actualPosition + 1 >= board->GetTileCount() ? 0 : actualPosition + 1;
    MoveToTile(actualPosition, MOVE_TIME);
    return actualPosition;
}

int CameraController::MovePrevInBoard() {
    actualPosition = actualPosition - 1 < 0 ? board->GetTileCount() - 1 : actualPosition - 1;
    MoveToTile(actualPosition, MOVE_TIME);
    return actualPosition;
}

void CameraController::ResetPosition(float time) { MoveTo(initialPosition, initialRotation, time); }

void CameraController::MoveToTile(int index, float time) {
    MoveToPosition(board->GetGuiTile(index).GetObject().GetTransform(), time);
}

void CameraController::MoveTo(engine::Vector3 position, engine::Quaternion rotation, float time) {
    EffectManager* effects = EffectManager::instance();
    engine::SceneObject& camera = GetObject();
    // With no effect manager the pose is set at once and `time` is ignored.
    if (!effects) {
        camera.GetTransform().SetPosition(position);
        camera.GetTransform().SetRotation(rotation);
        return;
    }
    // The old effects go before new ones are added; otherwise two moves would drive the same
    // transform.
    if (translateEffect) effects->RemoveEffect(*translateEffect, false);
    if (rotateEffect) effects->RemoveEffect(*rotateEffect, false);
    translateEffect = effects->AddEffect(std::make_shared<TranslateEffect>(time, position, camera));
    rotateEffect = effects->AddEffect(std::make_shared<RotateEffect>(time, rotation, camera));
}

} // namespace match
