/*
 * Asks the game for a card and, when none is drawn, raises the tile's nothing-happens event
 * instead.
 */
#include "core/Actions/TileActions/CardTileAction.h"

#include "core/Actions/TileActions/NothingHappensAction.h"
#include "core/Game.h"

void CardTileAction::DoAction(Game& game, Player& player) {
  if (!game.OnPlayerGetCard(player, mode)) NothingHappensAction(tile).DoAction(game, player);
}
