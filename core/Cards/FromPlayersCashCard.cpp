/*
 * Wraps the inherited cash, the amount due from each payer, in one new action.
 */
#include "core/Cards/FromPlayersCashCard.h"

#include "core/Actions/CardActions/FromPlayersCashCardAction.h"

CardActions FromPlayersCashCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<FromPlayersCashCardAction>(cash));
  return actions;
}
