#include "Actions/TileActions/RouletteAction.h"

#include <memory>

#include "Actions/CardActions/RouletteResultAction.h"
#include "Game.h"

void RouletteAction::DoAction(Game& game, Player& player) {
  game.OnRoulette(player, std::make_shared<RouletteResultAction>(game, player));
}
