/*
 * Checks the choice again when the card is used, since ownership may have changed after it was
 * made, then hands over the tile at no cost.
 */
#include "core/Actions/CardActions/GetPropertyCardAction.h"

#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

// A refused choice leaves an earlier accepted one in place.
void GetPropertyCardAction::SelectInvestment(std::shared_ptr<Investment> chosen) {
  if (chosen && chosen->GetOwner() != nullptr && chosen->GetOwner() == owner) investment = std::move(chosen);
}

void GetPropertyCardAction::DoAction(Game& game, Player& player) {
  if (!investment || investment->GetOwner() != &player || owner != &player) return;
  ObtainableTile* tile = investment->GetTile();
  // Only a property nobody owns can be handed over.
  if (tile == nullptr || tile->GetOwner() != nullptr) return;
  // Empties the choice and keeps the investment alive while its other holders let go.
  const std::shared_ptr<Investment> used = std::move(investment);
  tile->SetOwner(game, &player);
  player.RemoveInvestment(*used);
  player.AddTile(*tile);
  game.OnGetPropertyCard(player, *tile);
}
