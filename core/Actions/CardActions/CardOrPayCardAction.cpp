#include "core/Actions/CardActions/CardOrPayCardAction.h"

#include "core/Actions/TileActions/NothingHappensAction.h"
#include "core/Game.h"
#include "core/Player.h"

void CardOrPayCardAction::DoAction(Game& game, Player& player) {
  if (game.OnPlayerGetCard(player, 0)) return;
  // Every card of the deck is held: the card's sequence ends where he stands.
  if (Tile* standing = player.GetPosition()) NothingHappensAction(*standing).DoAction(game, player);
}
