#include "Tiles/FreeParkingTile.h"

#include "Actions/TileActions/FreeParkingAction.h"

TileActions FreeParkingTile::GetActions(Game&, bool landed) {
  TileActions actions;
  if (landed) actions.push_back(std::make_unique<FreeParkingAction>(*this));
  return actions;
}
