#include "Cards/PayInvestmentCard.h"

#include "Actions/CardActions/PayInvestmentCardAction.h"

CardActions PayInvestmentCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<PayInvestmentCardAction>());
  return actions;
}
