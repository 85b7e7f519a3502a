/*
 * Credits the player with the full amount of his largest investment and reports the gain; the
 * investments stay in place.
 */
#include "core/Actions/CardActions/ReceiveHalfInvestmentCardAction.h"

#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"

void ReceiveHalfInvestmentCardAction::DoAction(Game& game, Player& player) {
  const auto& investments = player.GetOwnedInvestments();
  // front() below needs at least one element, so an empty list ends here without an event.
  if (investments.empty()) return;
  // The first of equal amounts wins.
  const Investment* largest = investments.front().get();
  for (const auto& investment : investments)
    if (investment->GetAmount() > largest->GetAmount()) largest = investment.get();
  const std::int32_t amount = largest->GetAmount();
  player.AddCash(amount);
  game.OnPlayerGainsMoney(player, amount);
}
