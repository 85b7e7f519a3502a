#include "Actions/CardActions/CashCardAction.h"

#include "Game.h"
#include "Player.h"

void CashCardAction::DoAction(Game& game, Player& player) {
  player.AddCash(cash);
  game.OnPlayerGainsMoney(player, cash);
}
