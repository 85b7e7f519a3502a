/*
 * Charges the player before crediting the owner and naming him creditor, so a debt notice raised
 * by the charge still sees the earlier state.
 */
#include "core/Actions/TileActions/PayRentAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

void PayRentAction::DoAction(Game& game, Player& player) {
  Player* owner = tile.GetOwner();
  if (owner == nullptr) return;
  const std::int32_t rent = tile.GetRent(game);
  player.AddCash(-rent);
  owner->AddCash(rent);
  player.SetDebtCollector(owner);
  player.SetDebtCollectorIsPlayer();
  game.OnPayRent(player, *owner, rent, tile);
}
