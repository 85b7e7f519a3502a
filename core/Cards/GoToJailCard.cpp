/*
 * Runs the jail action directly, so asking twice for the actions runs it twice.
 */
#include "core/Cards/GoToJailCard.h"

#include "core/Actions/CardActions/CardAction.h"
#include "core/Actions/TileActions/GoToJailAction.h"
#include "core/Game.h"

CardActions GoToJailCard::GetActions(Game& game) {
  GoToJailAction(false).DoAction(game, game.GetActualPlayer());
  return {};
}
