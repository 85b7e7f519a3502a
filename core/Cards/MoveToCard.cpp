/*
 * Keeps the target tile as a text id and passes it on unresolved, so building the actions does not
 * look the tile up.
 */
#include "core/Cards/MoveToCard.h"

#include "core/Actions/CardActions/MoveToCardAction.h"
#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

MoveToCard::MoveToCard(const DocumentReader& element)
    : Card(element, CardType::MoveTo), tileId(element.Text(PersistenceHelper::CARD_MOVE_TO)) {}

CardActions MoveToCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<MoveToCardAction>(*tileId));
  return actions;
}
