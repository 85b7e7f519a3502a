#include "core/Tiles/JailTile.h"

#include "core/Actions/TileActions/NothingHappensAction.h"

TileActions JailTile::GetActions(Game&, bool landed) {
  TileActions actions;
  if (landed) actions.push_back(std::make_unique<NothingHappensAction>(*this));
  return actions;
}
