#include "core/Tiles/GoToJailTile.h"

#include "core/Actions/TileActions/GoToJailAction.h"

TileActions GoToJailTile::GetActions(Game&, bool landed) {
  TileActions actions;
  if (landed) actions.push_back(std::make_unique<GoToJailAction>(false));
  return actions;
}
