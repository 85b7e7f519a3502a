/*
 * Checks the purchase a landing offers and the purchase dealt directly to a player. Offered lands
 * the actual player and catches the choices from the event, so the tests hold the same action
 * objects a host would receive. The stale cases then change the match between the offer and the
 * call, and expect the old choice to be refused without side effects.
 */
#include "core/Actions/PlayerActions/BuyTileAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"

namespace {

// The choices the landing of the actual player on `id` offers.
PlayerActions Offered(MatchFixture& match, const std::string& id) {
  PlayerActions offered;
  auto offer = Game::onEmptyObtainable.Connect(
      [&](Game&, const PlayerActions& choices, ObtainableTile&) { offered = choices; });
  // The handler runs during this landing and copies the list, so the choices can be used after it;
  // the list stays empty if no offer is raised.
  match.Land(match.game().GetActualPlayer(), match.tile(id));
  return offered;
}

TEST(BuyTileAction, BuysTheLandedTileForTheActualPlayer) {
  MatchFixture match;
  auto buy = Offered(match, "streetB1").front();
  std::vector<std::int32_t> prices;
  // Starts with a value the check below rejects, so a handler that never ran cannot pass for one
  // that saw EmptyObtainable.
  GameState stateDuringRaise = GameState::StartTurnAfterMove;
  auto bought = Game::onTileBought.Connect([&](Game& game, Player& player, ObtainableTile& tile, std::int32_t price) {
    EXPECT_EQ(&player, &match.player(0));
    EXPECT_EQ(tile.GetId(), "streetB1");
    stateDuringRaise = game.GetGameState();
    prices.push_back(price);
  });
  EXPECT_TRUE(buy->DoAction(match.game()));
  EXPECT_EQ(prices, std::vector<std::int32_t>{200});
  // The event comes before the state change: handlers still see EmptyObtainable, and
  // StartTurnAfterMove is in place once DoAction returns.
  EXPECT_EQ(stateDuringRaise, GameState::EmptyObtainable);
  EXPECT_EQ(match.game().GetGameState(), GameState::StartTurnAfterMove);
  EXPECT_EQ(match.player(0).GetCash(), 800);
  EXPECT_EQ(match.game().GetBankPayed(), 200);
  EXPECT_EQ(match.tile<ObtainableTile>("streetB1").GetOwner(), &match.player(0));
  EXPECT_EQ(match.player(0).GetOwnedTiles(), std::vector<ObtainableTile*>{&match.tile<ObtainableTile>("streetB1")});
}

TEST(BuyTileAction, AStaleOrRepeatedChoiceChangesNothing) {
  enum Stale { Repeated, OwnedMeanwhile, StateMovedOn, AuctionRunning, CashSpent };
  // Each way of going stale gets a new match, since the changes made in one would spoil the next.
  for (Stale stale : {Repeated, OwnedMeanwhile, StateMovedOn, AuctionRunning, CashSpent}) {
    MatchFixture match;
    const PlayerActions offered = Offered(match, "streetB1");
    auto& street = match.tile<ObtainableTile>("streetB1");
    switch (stale) {
      case Repeated:
        ASSERT_TRUE(offered.front()->DoAction(match.game()));
        break;
      case OwnedMeanwhile:
        match.Own(match.player(1), street);
        break;
      case StateMovedOn:
        match.game().SetActualPlayerMoved(true);
        match.game().EndBeforeMove();  // after the move
        ASSERT_EQ(match.game().GetGameState(), GameState::StartTurnAfterMove);
        break;
      case AuctionRunning:
        // The second choice starts the auction; the purchase offered beside it must then be
        // refused although the tile has no owner yet.
        ASSERT_TRUE(offered[1]->DoAction(match.game()));
        break;
      case CashSpent:
        // This leaves 1000 - 900 = 100, less than the price of 200, while the offer itself still
        // stands.
        match.player(0).AddCash(-900);
        break;
    }
    // The reference values are read after the switch, because some cases have already changed
    // them: Repeated, for one, has paid 200 and gained a tile.
    const std::int32_t cash = match.player(0).GetCash();
    const std::size_t holdings = match.player(0).GetOwnedTiles().size();
    const std::int32_t pot = match.game().GetBankPayed();
    int events = 0;
    auto bought = Game::onTileBought.Connect([&](Game&, Player&, ObtainableTile&, std::int32_t) { ++events; });
    EXPECT_FALSE(offered.front()->DoAction(match.game())) << stale;
    EXPECT_EQ(events, 0) << stale;
    EXPECT_EQ(match.player(0).GetCash(), cash) << stale;
    EXPECT_EQ(match.player(0).GetOwnedTiles().size(), holdings) << stale;
    EXPECT_EQ(match.game().GetBankPayed(), pot) << stale;
  }
}

TEST(BuyTileAction, DealtPurchaseForAnyPlayerRaisesNothingAndKeepsTheState) {
  MatchFixture match;
  auto& street = match.tile<BuildingTile>("streetA2");
  // Made without a landing: the overload that names a player does not ask whether the tile is on
  // offer.
  BuyTileAction deal(street);
  int events = 0;
  auto bought = Game::onTileBought.Connect([&](Game&, Player&, ObtainableTile&, std::int32_t) { ++events; });
  EXPECT_TRUE(deal.DoAction(match.game(), match.player(1)));
  EXPECT_EQ(street.GetOwner(), &match.player(1));
  // The price of 120 leaves 1000 - 120 = 880 and goes to the bank pot, just as in an offered
  // purchase.
  EXPECT_EQ(match.player(1).GetCash(), 880);
  EXPECT_EQ(match.game().GetBankPayed(), 120);
  EXPECT_EQ(match.game().GetGameState(), GameState::StartTurnBeforeMove);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(deal.DoAction(match.game(), match.player(0))) << "an owned tile is not dealt again";
  EXPECT_EQ(street.GetOwner(), &match.player(1));
}

}  // namespace
