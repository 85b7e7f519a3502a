/*
 * Carries one bet through its spins. A double bid raises the multiplier and leaves the bet open,
 * while another outcome becomes a cash change that is paid, announced and closes the bet. The
 * stake is not stored, so each call brings its own.
 */
#include "core/Actions/CardActions/RouletteResultAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"

bool RouletteResultAction::CanBidAmount(std::int32_t amount) const {
  const GameConfig& config = game.GetGameConfig();
  return config.GetRouletteMinBid() <= amount && amount <= config.GetRouletteMaxBid();
}

bool RouletteResultAction::DoAction(RouletteResult rouletteResult, std::int32_t bidAmount) {
  if (settled || !CanBidAmount(bidAmount) || &player != &game.GetActualPlayer()) return false;
  if (rouletteResult == RouletteResult::DoubleBid) {
    multiplier = SaturateToInt32(static_cast<std::int64_t>(multiplier) + 1);
    game.OnRouletteDoubleBid(player, *this, bidAmount, multiplier);
    return true;
  }
  // The multiplier scales the stake only; the fixed losses ignore it. The product is 64 bits wide
  // and is clamped after the switch.
  const std::int64_t stake = static_cast<std::int64_t>(bidAmount) * multiplier;
  const std::int64_t fixedLoss = game.GetGameConfig().GetRouletteLoseFixedAmount();
  std::int64_t change = 0;
  switch (rouletteResult) {
    case RouletteResult::WinDouble:
      change = stake;
      break;
    case RouletteResult::WinTriple:
      change = 2 * stake;
      break;
    case RouletteResult::LoseAll:
      change = -stake;
      break;
    case RouletteResult::LoseFixedAmount:
      change = -fixedLoss;
      break;
    case RouletteResult::LoseDoubleFixedAmount:
      change = -2 * fixedLoss;
      break;
    // An outcome without a case, such as NoWinNoLose, still settles the bet and raises both events
    // with amount 0.
    default:
      break;
  }
  // Set before the events, so a handler that calls DoAction again is refused.
  settled = true;
  const std::int32_t amount = SaturateToInt32(change);
  player.AddCash(amount);
  game.OnPlayerGainsMoney(player, amount);
  game.OnRouletteResult(player, rouletteResult, amount);
  return true;
}
