/*
 * Builds one action without arguments; no amount is worked out at this point.
 */
#include "core/Cards/PayInvestmentCard.h"

#include "core/Actions/CardActions/PayInvestmentCardAction.h"

CardActions PayInvestmentCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<PayInvestmentCardAction>());
  return actions;
}
