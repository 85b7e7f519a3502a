/*
 * Sets the jailed turns first, then moves the player if the board has a jail corner; without one
 * he stays put.
 */
#include "core/Actions/TileActions/GoToJailAction.h"

#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"

void GoToJailAction::DoAction(Game& game, Player& player) {
  player.SetJailed(game.GetGameConfig().GetJailLostTurns());
  if (Tile* jail = game.FindTile(PersistenceHelper::CORNER_JAIL_KEY)) player.SetPosition(jail);
  if (!isDoubleDice) game.OnJailed(player);
}
