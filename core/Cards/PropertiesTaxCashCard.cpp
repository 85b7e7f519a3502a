#include "Cards/PropertiesTaxCashCard.h"

#include "Actions/CardActions/PropertiesTaxCashCardAction.h"
#include "DocumentReader.h"
#include "Game.h"
#include "PersistenceHelper.h"

PropertiesTaxCashCard::PropertiesTaxCashCard(const DocumentReader& element)
    : CashCard(element, CardType::PropertiesTax),
      cashHouse(element.Int(PersistenceHelper::CARD_CASH_HOUSE)),
      cashHotel(element.Int(PersistenceHelper::CARD_CASH_HOTEL)) {}

CardActions PropertiesTaxCashCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<PropertiesTaxCashCardAction>(cashHouse, cashHotel));
  return actions;
}

std::int32_t PropertiesTaxCashCard::GetCash(Game& game) {
  return -PropertiesTaxCashCardAction::GetCharge(game, game.GetActualPlayer(), cashHouse, cashHotel);
}
