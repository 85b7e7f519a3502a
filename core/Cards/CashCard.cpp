/*
 * Loads one signed amount from the document and gives the same number to the card's single action
 * and to GetCash, which here ignores the game.
 */
#include "core/Cards/CashCard.h"

#include "core/Actions/CardActions/CashCardAction.h"
#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

CashCard::CashCard(const DocumentReader& element, CardType cardType)
    : Card(element, cardType), cash(element.Int(PersistenceHelper::CARD_CASH)) {}

CardActions CashCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<CashCardAction>(cash));
  return actions;
}

std::int32_t CashCard::GetCash(Game&) { return cash; }
