#include "Actions/TileActions/CardTileAction.h"

#include "Game.h"

void CardTileAction::DoAction(Game& game, Player& player) { game.OnPlayerGetCard(player, mode); }
