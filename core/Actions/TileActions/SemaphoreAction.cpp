#include "core/Actions/TileActions/SemaphoreAction.h"

#include <memory>

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/TaxTile.h"

void SemaphoreAction::DoAction(Game& game, Player& player) {
  game.OnSemaphore(player, std::make_shared<SemaphoreAction>(tile));
}

void SemaphoreAction::PayTax(Game& game, Player& player, std::int32_t dices) {
  const std::int32_t tax = tile.GetSemaphoreTax(game, dices);
  if (tax <= 0) return;
  player.AddCash(-tax);
  // Owed to the bank like every tax, so a bankruptcy over it auctions the tiles.
  player.UnsetDebtCollectorIsPlayer();
  game.AddTaxPayed(tax);
  game.OnPayTax(player, -tax, tile);
}
