/*
 * Landing hands out an action without effect; passing hands out none.
 */
#include "core/Tiles/JailTile.h"

#include "core/Actions/TileActions/NothingHappensAction.h"

void JailTile::VisitActions(Game&, bool landed, TileActionSink& sink) {
  if (landed) sink.Take(NothingHappensAction(*this));
}
