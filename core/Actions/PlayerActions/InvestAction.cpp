/*
 * Places an investment at full price on the offered tile for the actual player, passing one shared
 * Investment to both the player and the tile.
 */
#include "core/Actions/PlayerActions/InvestAction.h"

#include <memory>

#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

bool InvestAction::DoAction(Game& game) {
  Player& player = game.GetActualPlayer();
  const std::int32_t price = tile.GetInvestmentPrice();
  // Checked before anything is booked, so a refusal leaves cash, pot and tile untouched.
  if (!StillOffered(game) || player.GetCash() < price) return false;
  auto investment = std::make_shared<Investment>(player, tile, price);
  player.AddCash(-price);
  game.AddBankPayed(price);
  player.AddInvestment(investment);
  tile.SetInvestment(investment);
  // Raised last, so handlers find the payment and the investment already in place.
  game.OnTileInvested(*investment);
  return true;
}
