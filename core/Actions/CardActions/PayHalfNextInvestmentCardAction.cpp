/*
 * Works in two calls: SelectTile stores a tile that can take an investment, and the keeper's
 * DoAction then uses up that choice, books the investment and charges him a share.
 */
#include "core/Actions/CardActions/PayHalfNextInvestmentCardAction.h"

#include <memory>
#include <utility>

#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/ObtainableTile.h"

void PayHalfNextInvestmentCardAction::SelectTile(ObtainableTile& chosen) {
  if (chosen.CanInvest()) tile = &chosen;
}

void PayHalfNextInvestmentCardAction::DoAction(Game& game, Player& player) {
  if (&player != owner || tile == nullptr) return;
  // Clearing the choice before the work makes a repeated DoAction stop at the null check.
  ObtainableTile& chosen = *std::exchange(tile, nullptr);
  // The investment is booked at the full price; the percentage scales only what the keeper pays.
  auto investment = std::make_shared<Investment>(player, chosen, chosen.GetInvestmentPrice());
  chosen.SetInvestment(investment);
  player.AddInvestment(investment);
  const std::int32_t share =
      ScaleByWholePercent(chosen.GetInvestmentPrice(), game.GetGameConfig().GetCardPayHalfNextInvestmentPercentage());
  player.AddCash(-share);
  game.AddBankPayed(share);
  game.OnPlayerGainsMoney(player, -share);
}
