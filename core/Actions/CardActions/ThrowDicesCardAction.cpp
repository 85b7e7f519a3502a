/*
 * Changes only the match's flag; the player passed in is ignored.
 */
#include "core/Actions/CardActions/ThrowDicesCardAction.h"

#include "core/Game.h"

void ThrowDicesCardAction::DoAction(Game& game, Player&) { game.SetActualPlayerMoved(false); }
