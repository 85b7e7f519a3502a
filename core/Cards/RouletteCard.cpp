/*
 * Returns an empty list, so the card has no action to run.
 */
#include "core/Cards/RouletteCard.h"

#include "core/Actions/CardActions/CardAction.h"

CardActions RouletteCard::GetActions(Game&) { return {}; }
