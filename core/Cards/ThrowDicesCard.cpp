/*
 * Builds one action without arguments; nothing is thrown at this point.
 */
#include "core/Cards/ThrowDicesCard.h"

#include "core/Actions/CardActions/ThrowDicesCardAction.h"

CardActions ThrowDicesCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<ThrowDicesCardAction>());
  return actions;
}
