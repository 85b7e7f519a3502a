#include "Actions/TileActions/EmptyObtainableTileAction.h"

#include "Actions/PlayerActions/BuyTileAction.h"
#include "Actions/PlayerActions/InvestAction.h"
#include "Actions/PlayerActions/StartAuctionAction.h"
#include "Game.h"
#include "Player.h"
#include "Tiles/ObtainableTile.h"

void EmptyObtainableTileAction::DoAction(Game& game, Player& player) {
  PlayerActions choices;
  if (player.GetCash() >= tile.GetPrice()) choices.push_back(std::make_shared<BuyTileAction>(tile));
  choices.push_back(std::make_shared<StartAuctionAction>(tile));
  if (player.GetCash() >= tile.GetInvestmentPrice()) choices.push_back(std::make_shared<InvestAction>(tile));
  game.LandedOnEmptyObtainableTile(choices, tile);
}
