/*
 * Hands out one jail action on a stop, nothing in passing.
 */
#include "core/Tiles/GoToJailTile.h"

#include "core/Actions/TileActions/GoToJailAction.h"

void GoToJailTile::VisitActions(Game&, bool landed, TileActionSink& sink) {
  if (landed) sink.Take(GoToJailAction(false));
}
