#include "Actions/CardActions/ThrowDicesCardAction.h"

#include "Game.h"

void ThrowDicesCardAction::DoAction(Game& game, Player&) { game.SetActualPlayerMoved(false); }
