/*
 * Turns a tile id into a step count through StepsTo, which both the move and the preview share, so
 * GetMoveAmount reports the distance DoAction would walk from the same tile.
 */
#include "core/Actions/CardActions/MoveToCardAction.h"

#include "core/Actions/CardActions/StepsForward.h"

namespace {

std::optional<std::int32_t> StepsTo(const Game& game, const Player& player, const std::string& tileId) {
  return StepsForward(game, player, 0, [&](const Tile& tile) { return tile.GetId() == tileId; });
}

}  // namespace

void MoveToCardAction::DoAction(Game& game, Player& player) {
  // A count of 0 is still a found target, so CardMove also runs when he already stands there; only
  // an empty result skips it.
  if (const auto steps = StepsTo(game, player, tileId)) game.CardMove(player, *steps);
}

std::int32_t MoveToCardAction::GetMoveAmount(Game& game, Player& player) const {
  return StepsTo(game, player, tileId).value_or(0);
}
