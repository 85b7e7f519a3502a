#include "core/Tiles/RouletteTile.h"

#include "core/Actions/TileActions/RouletteAction.h"

TileActions RouletteTile::GetActions(Game&, bool landed) {
  TileActions actions;
  if (landed) actions.push_back(std::make_unique<RouletteAction>());
  return actions;
}
