#include "core/Actions/CardActions/CardOrPayCardAction.h"

#include "core/Game.h"

void CardOrPayCardAction::DoAction(Game& game, Player& player) { game.OnPlayerGetCard(player, 0); }
