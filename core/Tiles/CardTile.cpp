/*
 * Turns a stop on the square into one card action carrying the mode read from the document;
 * passing hands out nothing.
 */
#include "core/Tiles/CardTile.h"

#include "core/Actions/TileActions/CardTileAction.h"
#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

CardTile::CardTile(const DocumentReader& element)
    : Tile(element, TileType::Card), mode(element.Int(PersistenceHelper::TILE_CARD_MODE_KEY)) {}

void CardTile::VisitActions(Game&, bool landed, TileActionSink& sink) {
  if (landed) sink.Take(CardTileAction(*this, mode));
}
