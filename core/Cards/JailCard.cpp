/*
 * Builds its action around the owner held at that moment, null before SetOwner.
 */
#include "core/Cards/JailCard.h"

#include "core/Actions/CardActions/JailCardAction.h"

CardActions JailCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<JailCardAction>(owner));
  return actions;
}
