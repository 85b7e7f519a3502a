/*
 * Keeps a property's owner, mortgage flag and investment in step with the player and group that
 * track them, and picks the action for a landing. Visit makes that choice once; VisitActions
 * passes the result to a sink, while RunActions executes it at once.
 */
#include "core/Tiles/ObtainableTile.h"

#include <utility>

#include "core/Actions/TileActions/EmptyObtainableTileAction.h"
#include "core/Actions/TileActions/NothingHappensAction.h"
#include "core/Actions/TileActions/PayCompanyAction.h"
#include "core/Actions/TileActions/PayRentAction.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Investment.h"
#include "core/Neighbor.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"

ObtainableTile::ObtainableTile(const DocumentReader& element, TileType tileType)
    : Tile(element, tileType),
      price(element.Int(PersistenceHelper::TILE_PRICE_KEY)),
      mortgage(element.Int(PersistenceHelper::TILE_MORTGAGE_KEY)),
      isMortgaged(element.Bool(PersistenceHelper::TILE_IS_MORTGAGED_KEY)),
      investmentPrice(element.Int(PersistenceHelper::TILE_INVESTMENT_PRICE_KEY)) {}

std::int32_t ObtainableTile::GetPrice() const { return price; }
std::int32_t ObtainableTile::GetMortgagePrice() const { return mortgage; }
std::int32_t ObtainableTile::GetFullMortgagePrice() const { return mortgage; }
std::int32_t ObtainableTile::GetMortgage() { return mortgage; }
bool ObtainableTile::IsMortgaged() const { return isMortgaged; }
// The owner is told only when the flag really changes, so a repeated call cannot report the same
// mortgage twice.
void ObtainableTile::UnMortgage() {
  if (isMortgaged && owner != nullptr) owner->OnMortgageChanged(false);
  isMortgaged = false;
}
void ObtainableTile::SetMortgaged() {
  if (!isMortgaged && owner != nullptr) owner->OnMortgageChanged(true);
  isMortgaged = true;
}
std::int32_t ObtainableTile::GetInvestmentPrice() const { return investmentPrice; }

// The investment goes first, and the owner is stored before the group is notified, so the group
// already sees the new owner. The mortgage flag stays as it was.
void ObtainableTile::SetOwner(Game&, Player* player) {
  SetInvestment(nullptr);
  owner = player;
  if (neighbor != nullptr) neighbor->OnOwnerChanged();
}

void ObtainableTile::SetInvestment(std::shared_ptr<Investment> newInvestment) {
  // The investment this tile drops leaves its investor's list as well, so the
  // two links never disagree.
  if (investment && investment != newInvestment) {
    // The investor is looked up before DeleteInvestment cuts the links. The tile's own shared
    // pointer keeps the investment alive through both calls.
    if (Player* investor = investment->GetOwner()) investor->RemoveInvestment(*investment);
    investment->DeleteInvestment();
  }
  investment = std::move(newInvestment);
}

template <typename Take>
void ObtainableTile::Visit(Game& game, bool landed, Take take) {
  if (!landed) return;
  // The order decides: an unowned tile is offered even if its mortgage flag is set. Ownership is
  // tested against the game's actual player, not the player given to RunActions.
  if (owner == nullptr)
    take(EmptyObtainableTileAction(*this));
  else if (owner == &game.GetActualPlayer() || isMortgaged)
    take(NothingHappensAction(*this));
  else if (tileType == TileType::Building)
    take(PayRentAction(*this));
  else
    take(PayCompanyAction(*this));
}

void ObtainableTile::VisitActions(Game& game, bool landed, TileActionSink& sink) {
  Visit(game, landed, [&sink](TileAction&& action) { sink.Take(std::move(action)); });
}

void ObtainableTile::RunActions(Game& game, Player& player, bool landed) {
  // The action's own class is known here: its DoAction is called directly.
  Visit(game, landed, [&game, &player](auto&& action) { action.DoAction(game, player); });
}
