/*
 * Pays the salary set in the rules; for a player who is not IA it first logs and restarts his
 * round count.
 */
#include "core/Actions/TileActions/PaySalaryAction.h"

#include <string>

#include "core/CoreLog.h"
#include "core/Game.h"
#include "core/Player.h"

void PaySalaryAction::DoAction(Game& game, Player& player) {
  if (!player.IsIA()) {
    CoreLog::Info("(QXA) Aquí deberíamos colocar un evento que informe el cambio y cantidad de rondas.La informacion es " +
                  std::to_string(player.GetTurnsByRound()) + "1/n");
    // Must follow the log line, which reads the count.
    player.SetTurnsByRound(0);
  }
  const std::int32_t salary = game.GetGameConfig().GetSalary();
  player.AddCash(salary);
  game.OnPaySalary(player, salary);
}
