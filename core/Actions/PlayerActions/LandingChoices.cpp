#include "core/Actions/PlayerActions/LandingChoices.h"

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/InvestAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Player.h"
#include "core/Recycled.h"
#include "core/Tiles/ObtainableTile.h"

const PlayerActions& LandingChoices::OfferedTo(const Player& player, ObtainableTile& tile) {
  if (auction == nullptr) {
    buy = MakeRecycledShared<BuyTileAction>(tile);
    auction = MakeRecycledShared<StartAuctionAction>(tile);
    invest = MakeRecycledShared<InvestAction>(tile);
    offered.reserve(3);
  }
  offered.clear();
  if (player.GetCash() >= tile.GetPrice()) offered.push_back(buy);
  offered.push_back(auction);
  if (player.GetCash() >= tile.GetInvestmentPrice()) offered.push_back(invest);
  return offered;
}
