#include "Cards/RouletteCard.h"

#include "Actions/CardActions/CardAction.h"

CardActions RouletteCard::GetActions(Game&) { return {}; }
