/*
 * Offers two choices, payment first and redraw second, which fills the list's limit of two.
 */
#include "core/Cards/CardOrPayCard.h"

#include "core/Actions/CardActions/CardOrPayCardAction.h"
#include "core/Actions/CardActions/CashCardAction.h"

CardActions CardOrPayCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<CashCardAction>(cash));
  actions.push_back(std::make_unique<CardOrPayCardAction>());
  return actions;
}
