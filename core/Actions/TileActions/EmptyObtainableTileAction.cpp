#include "core/Actions/TileActions/EmptyObtainableTileAction.h"

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/InvestAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

void EmptyObtainableTileAction::DoAction(Game& game, Player& player) {
  PlayerActions choices;
  if (player.GetCash() >= tile.GetPrice()) choices.push_back(std::make_shared<BuyTileAction>(tile));
  choices.push_back(std::make_shared<StartAuctionAction>(tile));
  if (player.GetCash() >= tile.GetInvestmentPrice()) choices.push_back(std::make_shared<InvestAction>(tile));
  game.LandedOnEmptyObtainableTile(choices, tile);
}
