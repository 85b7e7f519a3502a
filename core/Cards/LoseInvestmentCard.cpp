/*
 * Builds one action without arguments; no investment is picked at this point.
 */
#include "core/Cards/LoseInvestmentCard.h"

#include "core/Actions/CardActions/LoseInvestmentCardAction.h"

CardActions LoseInvestmentCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<LoseInvestmentCardAction>());
  return actions;
}
