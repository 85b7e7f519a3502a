/*
 * Multiplies the number of investments by the rate in 64 bits and saturates the product, so it
 * cannot wrap; holding none still announces 0.
 */
#include "core/Actions/CardActions/CashForInvestmentCardAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"

void CashForInvestmentCardAction::DoAction(Game& game, Player& player) {
  const auto count = static_cast<std::int64_t>(player.GetOwnedInvestments().size());
  const std::int32_t amount = SaturateToInt32(count * cashForInvestment);
  player.AddCash(amount);
  game.OnPlayerGainsMoney(player, amount);
}
