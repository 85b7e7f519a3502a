/*
 * Loads two rates beside the inherited cash and gives the same pair to the action and to GetCash,
 * which leaves that cash out.
 */
#include "core/Cards/PropertiesTaxCashCard.h"

#include "core/Actions/CardActions/PropertiesTaxCashCardAction.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/PersistenceHelper.h"

PropertiesTaxCashCard::PropertiesTaxCashCard(const DocumentReader& element)
    : CashCard(element, CardType::PropertiesTax),
      cashHouse(element.Int(PersistenceHelper::CARD_CASH_HOUSE)),
      cashHotel(element.Int(PersistenceHelper::CARD_CASH_HOTEL)) {}

CardActions PropertiesTaxCashCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<PropertiesTaxCashCardAction>(cashHouse, cashHotel));
  return actions;
}

// Worked out afresh on each call; negated because a negative amount means the drawer pays, so a
// charge of 150 gives -150.
std::int32_t PropertiesTaxCashCard::GetCash(Game& game) {
  return -PropertiesTaxCashCardAction::GetCharge(game, game.GetActualPlayer(), cashHouse, cashHotel);
}
