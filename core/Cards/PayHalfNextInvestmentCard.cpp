/*
 * Passes the owner pointer as it stands, which is null until SetOwner has run.
 */
#include "core/Cards/PayHalfNextInvestmentCard.h"

#include "core/Actions/CardActions/PayHalfNextInvestmentCardAction.h"

CardActions PayHalfNextInvestmentCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<PayHalfNextInvestmentCardAction>(owner));
  return actions;
}
