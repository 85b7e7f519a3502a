/*
 * Gives the roulette card an action that leaves the match unchanged.
 */
#include "core/Actions/CardActions/RouletteCardAction.h"

void RouletteCardAction::DoAction(Game&, Player&) {}
