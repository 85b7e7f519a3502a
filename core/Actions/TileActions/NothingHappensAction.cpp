#include "Actions/TileActions/NothingHappensAction.h"

#include "Game.h"
#include "Tiles/BuildingTile.h"
#include "Tiles/CompanyTile.h"
#include "Tiles/JailTile.h"

void NothingHappensAction::DoAction(Game& game, Player&) {
  switch (tile.GetTileType()) {
    case TileType::Building:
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
