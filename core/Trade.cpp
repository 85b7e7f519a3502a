/*
 * Settles a trade at most once. AcceptOffer checks both sides before it changes anything, then
 * moves each side with DoOwner and raises its event last, so listeners of that event see the
 * finished exchange. A failed check leaves the trade open.
 */
#include "core/Trade.h"

#include <algorithm>

#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

namespace {

// Whether the side's player still owns the properties and holds the cards it gives.
bool StillHolds(const Offer& side) {
  const Player& player = side.GetPlayer();
  const auto& hand = player.GetCards();
  // all_of is true for an empty range, so a side giving only cash passes; the cash itself is not
  // checked.
  return std::all_of(side.GetTiles().begin(), side.GetTiles().end(),
                     [&](const ObtainableTile* tile) { return tile->GetOwner() == &player; }) &&
         std::all_of(side.GetCards().begin(), side.GetCards().end(),
                     [&](const ObtainableCard* card) { return std::find(hand.begin(), hand.end(), card) != hand.end(); });
}

}  // namespace

bool Trade::AcceptOffer() {
  if (answered || !StillHolds(fromPlayer) || !StillHolds(toPlayer)) return false;
  // Set before DoOwner and the event, so a handler that answers this trade again while it runs
  // finds it closed and cannot move things twice.
  answered = true;
  DoOwner(fromPlayer.GetPlayer(), toPlayer.GetPlayer(), fromPlayer.GetTiles(), fromPlayer.GetCards(),
          fromPlayer.GetCash());
  DoOwner(toPlayer.GetPlayer(), fromPlayer.GetPlayer(), toPlayer.GetTiles(), toPlayer.GetCards(), toPlayer.GetCash());
  game.OnPlayerAcceptsOffer(shared_from_this());
  return true;
}

void Trade::RefuseOffer() {
  if (answered) return;
  answered = true;
  game.OnPlayerRefusesOffer(shared_from_this());
}

void Trade::DoOwner(Player& oldOwner, Player& owner, const Offer::Tiles& tiles, const Offer::Cards& cards,
                    std::int32_t cash) {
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
