#include "Actions/TileActions/PayTaxAction.h"

#include "Game.h"
#include "Player.h"
#include "Tiles/TaxTile.h"

void PayTaxAction::DoAction(Game& game, Player& player) {
  const std::int32_t tax = tile.GetTax(game);
  player.AddCash(-tax);
  player.UnsetDebtCollectorIsPlayer();
  game.AddTaxPayed(tax);
  game.OnPayTax(player, -tax, tile);
}
