/*
 * Reads the number of tiles at load and gives it unchanged to a new action on each call, with no
 * range check here.
 */
#include "core/Cards/MoveCard.h"

#include "core/Actions/CardActions/MoveCardAction.h"
#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

MoveCard::MoveCard(const DocumentReader& element)
    : Card(element, CardType::MoveAmount), moveAmount(element.Int(PersistenceHelper::CARD_MOVE)) {}

CardActions MoveCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<MoveCardAction>(moveAmount));
  return actions;
}
