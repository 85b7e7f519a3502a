#include "core/Actions/TileActions/CardTileAction.h"

#include "core/Game.h"

void CardTileAction::DoAction(Game& game, Player& player) { game.OnPlayerGetCard(player, mode); }
