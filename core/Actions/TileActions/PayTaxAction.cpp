/*
 * Charges the tile's tax, read once so that cash, pot and event agree on it.
 */
#include "core/Actions/TileActions/PayTaxAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/TaxTile.h"

void PayTaxAction::DoAction(Game& game, Player& player) {
  const std::int32_t tax = tile.GetTax(game);
  player.AddCash(-tax);
  player.UnsetDebtCollectorIsPlayer();
  game.AddTaxPayed(tax);
  game.OnPayTax(player, -tax, tile);
}
