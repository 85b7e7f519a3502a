/*
 * Lands a player on one unowned street with different amounts of cash and compares the classes of
 * the offered choices, in order, with the expected list. The listener also records the match
 * state, to show that it changes only after the event.
 */
#include "core/Actions/TileActions/EmptyObtainableTileAction.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/InvestAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/MatchFixture.h"

namespace {

// streetA1 costs 100 and takes an investment of 30.
TEST(EmptyObtainableTileAction, OffersWhatTheCashCoversAndAlwaysTheAuction) {
  struct Case {
    std::int32_t cash;
    std::vector<std::type_index> offered;
  };
  // The rows sit on both sides of each limit: 100 just covers the price and 99 does not, 30 just
  // covers the investment and 29 does not. A player in debt still gets the auction.
  const Case cases[] = {
      {100, {typeid(BuyTileAction), typeid(StartAuctionAction), typeid(InvestAction)}},
      {99, {typeid(StartAuctionAction), typeid(InvestAction)}},
      {30, {typeid(StartAuctionAction), typeid(InvestAction)}},
      {29, {typeid(StartAuctionAction)}},
      {-10, {typeid(StartAuctionAction)}},
  };
  for (const Case& c : cases) {
    MatchFixture match({.cash = c.cash});
    ObtainableTile& street = match.tile<ObtainableTile>("streetA1");
    std::vector<std::type_index> offered;
    // Starts with a value the later check rejects, so the test also fails if the event is not
    // raised.
    GameState stateDuringRaise = GameState::EmptyObtainable;
    auto offer = Game::onEmptyObtainable.Connect([&](Game& game, const PlayerActions& choices, ObtainableTile& tile) {
      EXPECT_EQ(&tile, &street);
      stateDuringRaise = game.GetGameState();
      for (const auto& choice : choices) {
        // PlayerAction has virtual methods, so typeid of the dereferenced choice gives its actual
        // class, not the base.
        offered.emplace_back(typeid(*choice));
        EXPECT_EQ(&choice->GetTile(), &street);
      }
    });
    match.Land(match.player(0), street);
    EXPECT_EQ(offered, c.offered) << c.cash;
    EXPECT_EQ(stateDuringRaise, GameState::StartTurnBeforeMove) << "the state is set after the raise";
    EXPECT_EQ(match.game().GetGameState(), GameState::EmptyObtainable);
  }
}

}  // namespace
