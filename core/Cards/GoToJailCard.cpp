#include "Cards/GoToJailCard.h"

#include "Actions/CardActions/CardAction.h"
#include "Actions/TileActions/GoToJailAction.h"
#include "Game.h"

CardActions GoToJailCard::GetActions(Game& game) {
  GoToJailAction(false).DoAction(game, game.GetActualPlayer());
  return {};
}
