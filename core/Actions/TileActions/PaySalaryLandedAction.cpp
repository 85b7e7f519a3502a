/*
 * Pays the start tile's landing salary, then reports the amount that was really paid.
 */
#include "core/Actions/TileActions/PaySalaryLandedAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"

namespace {
constexpr std::int32_t kScaledLandingSalary = 1;
}

void PaySalaryLandedAction::DoAction(Game& game, Player& player) {
  const GameConfig& config = game.GetGameConfig();
  std::int32_t amount = config.GetSalary();
  // Any other effect value pays the plain salary, whatever the percentage says.
  if (config.GetSalaryTileEffect() == kScaledLandingSalary)
    amount = ScaleByWholePercent(amount, config.GetSalaryLandedPercentage());
  player.AddCash(amount);
  game.OnPaySalaryLanded(player, amount);
}
