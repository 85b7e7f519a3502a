/*
 * Hands out one free-parking action on a stop, nothing in passing.
 */
#include "core/Tiles/FreeParkingTile.h"

#include "core/Actions/TileActions/FreeParkingAction.h"

void FreeParkingTile::VisitActions(Game&, bool landed, TileActionSink& sink) {
  if (landed) sink.Take(FreeParkingAction(*this));
}
