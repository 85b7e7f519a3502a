// Stopping on a card tile: draws a card from deck `mode` for the player. When
// every card of that deck is held, nothing is drawn and the landing is one
// without effect, so the host still hands back.
#pragma once

#include <cstdint>

#include "core/Actions/TileActions/TileAction.h"

class Tile;

class CardTileAction : public CopyableTileAction<CardTileAction> {
 public:
  CardTileAction(Tile& tile, std::int32_t mode) : tile(tile), mode(mode) {}
  void DoAction(Game& game, Player& player) override;

 private:
  Tile& tile;
  std::int32_t mode;
};
