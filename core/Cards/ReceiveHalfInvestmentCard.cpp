/*
 * Builds one action without arguments; the largest investment is not looked up here.
 */
#include "core/Cards/ReceiveHalfInvestmentCard.h"

#include "core/Actions/CardActions/ReceiveHalfInvestmentCardAction.h"

CardActions ReceiveHalfInvestmentCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<ReceiveHalfInvestmentCardAction>());
  return actions;
}
