/*
 * Flips the amount's sign after an odd sum, negating in 64 bits because the lowest int32 has no
 * positive counterpart.
 */
#include "core/Actions/CardActions/FromDicesCashCardAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"

void FromDicesCashCardAction::DoAction(Game& game, Player& player) {
  const bool odd = game.GetActualDices() % 2 != 0;
  const std::int32_t amount = odd ? SaturateToInt32(-static_cast<std::int64_t>(cash)) : cash;
  player.AddCash(amount);
  game.OnPlayerGainsMoney(player, amount);
}
