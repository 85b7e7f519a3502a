#include "Actions/CardActions/MoveCardAction.h"

#include "Game.h"

void MoveCardAction::DoAction(Game& game, Player& player) { game.CardMove(player, moveAmount); }
