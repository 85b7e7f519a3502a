#include "Cards/CardOrPayCard.h"

#include "Actions/CardActions/CardOrPayCardAction.h"
#include "Actions/CardActions/CashCardAction.h"

CardActions CardOrPayCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<CashCardAction>(cash));
  actions.push_back(std::make_unique<CardOrPayCardAction>());
  return actions;
}
