/*
 * Charges the other remaining players in seat order, then pays the drawer the saturated total in
 * one event. A payer short of cash goes negative and the drawer still gets the full amount.
 */
#include "core/Actions/CardActions/FromPlayersCashCardAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"

void FromPlayersCashCardAction::DoAction(Game& game, Player& player) {
  std::int64_t payers = 0;
  for (const auto& seat : game.GetPlayers()) {
    if (seat.get() == &player || seat->HasLost()) continue;
    seat->AddCash(SaturateToInt32(-static_cast<std::int64_t>(cash)));
    ++payers;
  }
  const std::int32_t total = SaturateToInt32(payers * cash);
  player.AddCash(total);
  game.OnPlayerGainsMoney(player, total);
}
