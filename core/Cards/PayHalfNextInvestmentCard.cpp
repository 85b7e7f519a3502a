#include "Cards/PayHalfNextInvestmentCard.h"

#include "Actions/CardActions/PayHalfNextInvestmentCardAction.h"

CardActions PayHalfNextInvestmentCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<PayHalfNextInvestmentCardAction>(owner));
  return actions;
}
