#include "core/Tiles/Tile.h"

#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

Tile::Tile(const DocumentReader& element, TileType tileType)
    : id(element.Unquoted(PersistenceHelper::TILE_ID_KEY)),
      imageId(element.Unquoted(PersistenceHelper::TILE_IMAGE_KEY)),
      titleId(element.Unquoted(PersistenceHelper::TILE_TITLE_KEY)),
      tileType(tileType) {}
