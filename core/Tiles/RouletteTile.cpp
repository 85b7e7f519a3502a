/*
 * Hands out one roulette action on a stop, nothing in passing.
 */
#include "core/Tiles/RouletteTile.h"

#include "core/Actions/TileActions/RouletteAction.h"

void RouletteTile::VisitActions(Game&, bool landed, TileActionSink& sink) {
  if (landed) sink.Take(RouletteAction());
}
