/*
 * Picks one investment by a random index and detaches it from player and tile; without investments
 * it draws no number and raises no event.
 */
#include "core/Actions/CardActions/LoseInvestmentCardAction.h"

#include <memory>

#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

void LoseInvestmentCardAction::DoAction(Game& game, Player& player) {
  const auto& investments = player.GetOwnedInvestments();
  if (investments.empty()) return;
  const auto count = static_cast<std::int32_t>(investments.size());
  // Copied, because removal from the list would otherwise drop this reference.
  const std::shared_ptr<Investment> lost = investments[static_cast<std::size_t>(game.GetRandom().Range(0, count))];
  // Read before DeleteInvestment, which clears the investment's tile.
  ObtainableTile* tile = lost->GetTile();
  const std::int32_t amount = lost->GetAmount();
  player.RemoveInvestment(*lost);
  if (tile != nullptr && tile->GetInvestment() == lost) tile->SetInvestment(nullptr);
  lost->DeleteInvestment();
  if (tile != nullptr) game.OnLoseInvestment(player, *tile, amount);
}
