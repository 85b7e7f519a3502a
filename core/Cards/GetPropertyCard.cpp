#include "Cards/GetPropertyCard.h"

#include "Actions/CardActions/GetPropertyCardAction.h"

CardActions GetPropertyCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<GetPropertyCardAction>(owner));
  return actions;
}
