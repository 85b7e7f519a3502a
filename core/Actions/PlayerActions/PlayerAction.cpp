#include "Actions/PlayerActions/PlayerAction.h"

#include "Game.h"
#include "Player.h"
#include "Tiles/ObtainableTile.h"

bool PlayerAction::StillOffered(const Game& game) const {
  return tile.GetOwner() == nullptr && game.GetGameState() == GameState::EmptyObtainable &&
         game.GetActualAuction() == nullptr;
}
