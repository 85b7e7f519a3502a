/*
 * Hands the move to the match, which also handles the landing.
 */
#include "core/Actions/CardActions/MoveCardAction.h"

#include "core/Game.h"

void MoveCardAction::DoAction(Game& game, Player& player) { game.CardMove(player, moveAmount); }
