/*
 * Hands the host an empty list, whatever state the game has.
 */
#include "core/Cards/BuyOtherPlayerInvestmentCard.h"

#include "core/Actions/CardActions/CardAction.h"

CardActions BuyOtherPlayerInvestmentCard::GetActions(Game&) { return {}; }
