/*
 * Builds one action without a target; no company is looked up at this point.
 */
#include "core/Cards/MoveToNextCompanyCard.h"

#include "core/Actions/CardActions/MoveToNextCompanyCardAction.h"

CardActions MoveToNextCompanyCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<MoveToNextCompanyCardAction>());
  return actions;
}
