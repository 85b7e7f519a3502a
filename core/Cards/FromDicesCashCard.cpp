/*
 * Hands the inherited cash to one new action, with its sign as loaded.
 */
#include "core/Cards/FromDicesCashCard.h"

#include "core/Actions/CardActions/FromDicesCashCardAction.h"

CardActions FromDicesCashCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<FromDicesCashCardAction>(cash));
  return actions;
}
