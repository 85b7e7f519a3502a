#include "core/Tiles/FreeParkingTile.h"

#include "core/Actions/TileActions/FreeParkingAction.h"

TileActions FreeParkingTile::GetActions(Game&, bool landed) {
  TileActions actions;
  if (landed) actions.push_back(std::make_unique<FreeParkingAction>(*this));
  return actions;
}
