/*
 * Decides whether a kept choice still applies; the auction is tested apart because the state stays
 * EmptyObtainable while one runs.
 */
#include "core/Actions/PlayerActions/PlayerAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

bool PlayerAction::StillOffered(const Game& game) const {
  return tile.GetOwner() == nullptr && game.GetGameState() == GameState::EmptyObtainable &&
         game.GetActualAuction() == nullptr;
}
