#include "Actions/CardActions/CardOrPayCardAction.h"

#include "Game.h"

void CardOrPayCardAction::DoAction(Game& game, Player& player) { game.OnPlayerGetCard(player, 0); }
