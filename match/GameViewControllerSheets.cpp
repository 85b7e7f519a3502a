// The players' sheet and the options.
#include "match/CameraController.h"
#include "match/GUIPlayer.h"
#include "match/GameViewController.h"
#include "core/Game.h"
#include "core/Player.h"

namespace match {

void GameViewController::OpenOptionsPopUp() {}

void GameViewController::OpenPlayersDataPopUp(int) {}

void GameViewController::OpenPlayersSheet(const Player&) {}

} // namespace match
