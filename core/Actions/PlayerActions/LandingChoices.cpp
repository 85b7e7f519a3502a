#include "core/Actions/PlayerActions/LandingChoices.h"

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/InvestAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Player.h"
#include "core/Recycled.h"
#include "core/Tiles/ObtainableTile.h"

namespace {
// The three choices of one tile, made and freed together.
struct Choices {
  explicit Choices(ObtainableTile& tile) : buy(tile), auction(tile), invest(tile) {}
  BuyTileAction buy;
  StartAuctionAction auction;
  InvestAction invest;
};
}  // namespace

const PlayerActions& LandingChoices::OfferedTo(const Player& player, ObtainableTile& tile) {
  if (auction == nullptr) {
    const std::shared_ptr<Choices> choices = MakeRecycledShared<Choices>(tile);
    buy = std::shared_ptr<PlayerAction>(choices, &choices->buy);
    auction = std::shared_ptr<PlayerAction>(choices, &choices->auction);
    invest = std::shared_ptr<PlayerAction>(choices, &choices->invest);
    offered.reserve(3);
  }
  offered.clear();
  if (player.GetCash() >= tile.GetPrice()) offered.push_back(buy);
  offered.push_back(auction);
  if (player.GetCash() >= tile.GetInvestmentPrice()) offered.push_back(invest);
  return offered;
}
