// The administration of tiles: building, selling and mortgaging.
#include "match/CameraController.h"
#include "match/GUIPlayer.h"
#include "match/GameViewController.h"
#include "core/Game.h"
#include "core/Player.h"

namespace match {

void GameViewController::Admin() {}

void GameViewController::Admin(popups::PopUp&) {}

void GameViewController::CloseAdminPopUpWithoutSaving() {}

void GameViewController::AdminReset() {
    if (GUIPlayer* token = TokenOf(GetGame().GetActualPlayer())) cameraController->FocusOnPlayer(*token);
}

} // namespace match
