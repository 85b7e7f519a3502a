#include "Cards/BuyOtherPlayerInvestmentCard.h"

#include "Actions/CardActions/CardAction.h"

CardActions BuyOtherPlayerInvestmentCard::GetActions(Game&) { return {}; }
