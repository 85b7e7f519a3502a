/*
 * Gets the tile's list of choices for this player and passes it to the game.
 */
#include "core/Actions/TileActions/EmptyObtainableTileAction.h"

#include "core/Game.h"
#include "core/Tiles/ObtainableTile.h"

void EmptyObtainableTileAction::DoAction(Game& game, Player& player) {
  game.LandedOnEmptyObtainableTile(tile.LandingChoicesFor(player), tile);
}
