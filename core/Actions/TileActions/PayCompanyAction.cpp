#include "Actions/TileActions/PayCompanyAction.h"

#include "Game.h"
#include "Player.h"
#include "Tiles/ObtainableTile.h"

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
