/*
 * Works out an amount from the rules' effect, emptying the pots it counts, then adds it to the
 * player's cash before raising the gain event. An amount of 0 or an effect outside the three known
 * values raises the nothing-happens event instead.
 */
#include "core/Actions/TileActions/FreeParkingAction.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/FreeParkingTile.h"

namespace {
constexpr std::int32_t kBothPots = 1;
constexpr std::int32_t kTaxesPot = 2;
constexpr std::int32_t kFixedAmount = 3;
}  // namespace

void FreeParkingAction::DoAction(Game& game, Player& player) {
  const GameConfig& config = game.GetGameConfig();
  std::int32_t amount = 0;
  switch (config.GetFreeParkingEffect()) {
    case kBothPots: {
      // Added in 64 bits, since two large pots can exceed 32. Both pots are emptied even when
      // nothing is paid: -500 and 200 make -300, which pays 0.
      const std::int64_t pots = static_cast<std::int64_t>(GetBankAmount(game)) + GetTaxAmount(game);
      // Pots below zero are never charged to the player who parks.
      amount = SaturateToInt32(std::max<std::int64_t>(pots, 0));
      break;
    }
    case kTaxesPot:
      amount = std::max(GetTaxAmount(game), 0);
      break;
    case kFixedAmount:
      amount = config.GetFreeParkingTaxAmount();
      // The fixed amount may be a charge, so the player flag is cleared before the cash changes
      // and a resulting debt is not owed to another player.
      player.UnsetDebtCollectorIsPlayer();
      break;
    default:
      game.OnNothingHappensFreeParking(freeParkingTile);
      return;
  }
  if (amount == 0) {
    game.OnNothingHappensFreeParking(freeParkingTile);
    return;
  }
  player.AddCash(amount);
  game.OnPlayerGainsMoney(player, amount);
}

std::int32_t FreeParkingAction::GetBankAmount(Game& game) {
  const std::int32_t pot = game.GetBankPayed();
  // Negated in 64 bits because the lowest 32-bit value has no positive counterpart in 32.
  game.AddBankPayed(SaturateToInt32(-static_cast<std::int64_t>(pot)));
  return pot;
}

std::int32_t FreeParkingAction::GetTaxAmount(Game& game) {
  const std::int32_t pot = game.GetTaxPayed();
  game.AddTaxPayed(SaturateToInt32(-static_cast<std::int64_t>(pot)));
  return pot;
}
