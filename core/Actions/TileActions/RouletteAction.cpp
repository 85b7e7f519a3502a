/*
 * Moves no money itself: landing only builds a shared result action and announces it.
 */
#include "core/Actions/TileActions/RouletteAction.h"

#include <memory>

#include "core/Actions/CardActions/RouletteResultAction.h"
#include "core/Game.h"

void RouletteAction::DoAction(Game& game, Player& player) {
  game.OnRoulette(player, std::make_shared<RouletteResultAction>(game, player));
}
