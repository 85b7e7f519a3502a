#include "core/Trade.h"

#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

void Trade::AcceptOffer() {
  if (answered) return;
  answered = true;
  DoOwner(fromPlayer.GetPlayer(), toPlayer.GetPlayer(), fromPlayer.GetTiles(), fromPlayer.GetCards(),
          fromPlayer.GetCash());
  DoOwner(toPlayer.GetPlayer(), fromPlayer.GetPlayer(), toPlayer.GetTiles(), toPlayer.GetCards(), toPlayer.GetCash());
  game.OnPlayerAcceptsOffer(shared_from_this());
}

void Trade::RefuseOffer() {
  if (answered) return;
  answered = true;
  game.OnPlayerRefusesOffer(shared_from_this());
}

void Trade::DoOwner(Player& oldOwner, Player& owner, const std::vector<ObtainableTile*>& tiles,
                    const std::vector<ObtainableCard*>& cards, std::int32_t cash) {
  oldOwner.AddCash(-cash);
  owner.AddCash(cash);
  for (ObtainableTile* tile : tiles) {
    oldOwner.RemoveTile(*tile);
    owner.AddTile(*tile);
    tile->SetOwner(game, &owner);
  }
  for (ObtainableCard* card : cards) {
    oldOwner.RemoveCard(*card);
    owner.AddCard(*card);
    card->SetOwner(&owner);
  }
}
