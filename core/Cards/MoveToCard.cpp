#include "Cards/MoveToCard.h"

#include "Actions/CardActions/MoveToCardAction.h"
#include "DocumentReader.h"
#include "PersistenceHelper.h"

MoveToCard::MoveToCard(const DocumentReader& element)
    : Card(element, CardType::MoveTo), tileId(element.Text(PersistenceHelper::CARD_MOVE_TO)) {}

CardActions MoveToCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<MoveToCardAction>(tileId));
  return actions;
}
