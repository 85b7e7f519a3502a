#include "Tiles/CardTile.h"

#include "Actions/TileActions/CardTileAction.h"
#include "DocumentReader.h"
#include "PersistenceHelper.h"

CardTile::CardTile(const DocumentReader& element)
    : Tile(element, TileType::Card), mode(element.Int(PersistenceHelper::TILE_CARD_MODE_KEY)) {}

TileActions CardTile::GetActions(Game&, bool landed) {
  TileActions actions;
  if (landed) actions.push_back(std::make_unique<CardTileAction>(mode));
  return actions;
}
