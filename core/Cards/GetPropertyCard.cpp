/*
 * Gives the action the card's current owner, which is null until SetOwner has run.
 */
#include "core/Cards/GetPropertyCard.h"

#include "core/Actions/CardActions/GetPropertyCardAction.h"

CardActions GetPropertyCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<GetPropertyCardAction>(owner));
  return actions;
}
