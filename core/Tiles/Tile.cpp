#include "core/Tiles/Tile.h"

#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

Tile::Tile(const DocumentReader& element, TileType tileType)
    : tileType(tileType),
      texts(std::make_shared<const Texts>(Texts{element.Unquoted(PersistenceHelper::TILE_ID_KEY),
                                                element.Unquoted(PersistenceHelper::TILE_IMAGE_KEY),
                                                element.Unquoted(PersistenceHelper::TILE_TITLE_KEY)})) {}
