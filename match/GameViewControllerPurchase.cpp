// The property card's, the auction board's and the roulette's operations.
#include "match/CameraController.h"
#include "match/GUIPlayer.h"
#include "match/GameViewController.h"
#include "core/Game.h"
#include "core/Player.h"

namespace match {

void GameViewController::AdministerPurchase(popups::PopUp&) {}

void GameViewController::OpenDataForAuction(popups::PopUp&) {}

void GameViewController::CloseAuctionPopUp() {
    AbleAllButtons();
    cameraController->ResetPosition();
}

void GameViewController::MarkNextAuctionAsPlayers() { isPlayerAuction = true; }

} // namespace match
