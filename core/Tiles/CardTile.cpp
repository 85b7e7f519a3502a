#include "core/Tiles/CardTile.h"

#include "core/Actions/TileActions/CardTileAction.h"
#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

CardTile::CardTile(const DocumentReader& element)
    : Tile(element, TileType::Card), mode(element.Int(PersistenceHelper::TILE_CARD_MODE_KEY)) {}

TileActions CardTile::GetActions(Game&, bool landed) {
  TileActions actions;
  if (landed) actions.push_back(std::make_unique<CardTileAction>(*this, mode));
  return actions;
}
