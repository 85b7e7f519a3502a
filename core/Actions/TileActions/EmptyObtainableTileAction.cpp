#include "core/Actions/TileActions/EmptyObtainableTileAction.h"

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/InvestAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Recycled.h"
#include "core/Tiles/ObtainableTile.h"

void EmptyObtainableTileAction::DoAction(Game& game, Player& player) {
  PlayerActions choices;
  choices.reserve(3);  // the purchase, the auction and the investment at most
  if (player.GetCash() >= tile.GetPrice()) choices.push_back(MakeRecycledShared<BuyTileAction>(tile));
  choices.push_back(MakeRecycledShared<StartAuctionAction>(tile));
  if (player.GetCash() >= tile.GetInvestmentPrice()) choices.push_back(MakeRecycledShared<InvestAction>(tile));
  game.LandedOnEmptyObtainableTile(choices, tile);
}
