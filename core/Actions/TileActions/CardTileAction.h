// Stopping on a card tile: draws a card from deck `mode` for the player.
#pragma once

#include <cstdint>

#include "core/Actions/TileActions/TileAction.h"

class CardTileAction : public TileAction {
 public:
  explicit CardTileAction(std::int32_t mode) : mode(mode) {}
  void DoAction(Game& game, Player& player) override;

 private:
  std::int32_t mode;
};
