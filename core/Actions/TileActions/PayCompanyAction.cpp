/*
 * Moves the fee from the player to the owner, or does nothing on an unowned tile. The creditor is
 * recorded before the event, so its listeners already see the owner there.
 */
#include "core/Actions/TileActions/PayCompanyAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

void PayCompanyAction::DoAction(Game& game, Player& player) {
  Player* owner = tile.GetOwner();
  if (owner == nullptr) return;
  const std::int32_t fee = tile.GetRent(game);
  player.AddCash(-fee);
  owner->AddCash(fee);
  player.SetDebtCollector(owner);
  player.SetDebtCollectorIsPlayer();
  game.OnPayCompany(player, *owner, fee, tile);
  if (game.GetGameConfig().CanTravelBetweenCompanies()) player.SetTravelThroughCompanies();
}
