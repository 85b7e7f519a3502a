// Trading between seats.
#include "match/CameraController.h"
#include "match/GUIPlayer.h"
#include "match/GameViewController.h"
#include "core/Game.h"
#include "core/Player.h"

namespace match {

void GameViewController::OpenTradePopUp() {}

void GameViewController::OpenTradePopUp(popups::PopUp&) {}

} // namespace match
