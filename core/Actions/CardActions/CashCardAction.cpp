/*
 * Applies the signed amount to the balance before announcing it.
 */
#include "core/Actions/CardActions/CashCardAction.h"

#include "core/Game.h"
#include "core/Player.h"

void CashCardAction::DoAction(Game& game, Player& player) {
  player.AddCash(cash);
  game.OnPlayerGainsMoney(player, cash);
}
