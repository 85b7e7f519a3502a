/*
 * Finds the nearest company ahead with StepsForward and either walks the player there or reports
 * the distance.
 */
#include "core/Actions/CardActions/MoveToNextCompanyCardAction.h"

#include "core/Actions/CardActions/StepsForward.h"

namespace {

std::optional<std::int32_t> StepsToNextCompany(const Game& game, const Player& player) {
  // Starting at step 1 passes over a company he stands on; with a single company on the board the
  // search ends a full lap later on that same tile.
  return StepsForward(game, player, 1, [](const Tile& tile) { return tile.GetTileType() == TileType::Company; });
}

}  // namespace

void MoveToNextCompanyCardAction::DoAction(Game& game, Player& player) {
  if (const auto steps = StepsToNextCompany(game, player)) game.CardMove(player, *steps);
}

std::int32_t MoveToNextCompanyCardAction::GetMoveAmount(Game& game, Player& player) const {
  return StepsToNextCompany(game, player).value_or(0);
}
