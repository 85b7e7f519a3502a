/*
 * Chooses the event by the type the tile reports, with a general event for the other types.
 */
#include "core/Actions/TileActions/NothingHappensAction.h"

#include "core/Game.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CompanyTile.h"
#include "core/Tiles/JailTile.h"

void NothingHappensAction::DoAction(Game& game, Player&) {
  switch (tile.GetTileType()) {
    case TileType::Building:
      // The cast is unchecked, so a tile that reports Building must really be a BuildingTile; the
      // same holds for the cases below.
      game.OnNothingHappensBuildingTile(static_cast<BuildingTile&>(tile));
      break;
    case TileType::Company:
      game.OnNothingHappensCompanyTile(static_cast<CompanyTile&>(tile));
      break;
    case TileType::Jail:
      game.OnNothingHappensJailTile(static_cast<JailTile&>(tile));
      break;
    default:
      game.OnNothindHappens(tile);
      break;
  }
}
