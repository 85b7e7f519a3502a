/*
 * Checks that a chosen investment becomes the keeper's property exactly once, and that the card
 * does nothing when the choice, the user or the tile does not fit. The event onGetPropertyCard
 * serves as the sign that a handover took place.
 */
#include "core/Actions/CardActions/GetPropertyCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

TEST(GetPropertyCardAction, TurnsTheKeepersChosenInvestmentIntoHisProperty) {
  MatchFixture match;
  Player& keeper = match.player(0);
  auto& street = match.tile<ObtainableTile>("streetB1");
  const auto investment = match.Invest(keeper, street, 60);
  std::vector<std::string> seen;
  auto announced = Game::onGetPropertyCard.Connect([&](Player& player, ObtainableTile& tile) {
    seen.push_back(player.GetName() + " " + tile.GetId());
  });
  GetPropertyCardAction action(&keeper);
  action.SelectInvestment(investment);
  action.DoAction(match.game(), keeper);
  EXPECT_EQ(seen, std::vector<std::string>{"p0 streetB1"});
  EXPECT_EQ(street.GetOwner(), &keeper);
  EXPECT_EQ(keeper.GetOwnedTiles(), std::vector<ObtainableTile*>{&street});
  EXPECT_FALSE(keeper.HasInvestments());
  EXPECT_TRUE(street.CanInvest());
  // The price is not charged, so the balance stays at 1000.
  EXPECT_EQ(keeper.GetCash(), 1000);
  action.DoAction(match.game(), keeper);
  EXPECT_EQ(seen.size(), 1u) << "the choice is used up";
}

TEST(GetPropertyCardAction, DoesNothingWithoutAValidChoice) {
  enum Fault { NothingChosen, OthersInvestment, NotTheKeeper, TileOwnedMeanwhile };
  // The first two cases reach DoAction with no choice held, the second because SelectInvestment
  // refuses it. In the third the choice is valid but another player uses the card. In the last the
  // tile gets its owner after the choice.
  for (Fault fault : {NothingChosen, OthersInvestment, NotTheKeeper, TileOwnedMeanwhile}) {
    MatchFixture match;
    Player& keeper = match.player(0);
    auto& street = match.tile<ObtainableTile>("streetB1");
    const auto investment = match.Invest(fault == OthersInvestment ? match.player(1) : keeper, street, 60);
    GetPropertyCardAction action(&keeper);
    if (fault != NothingChosen) action.SelectInvestment(investment);
    // Must come after SelectInvestment, so that the check inside DoAction is the one under test.
    if (fault == TileOwnedMeanwhile) {
      match.player(1).AddTile(street);
      street.SetOwner(match.game(), &match.player(1));
    }
    int events = 0;
    auto announced = Game::onGetPropertyCard.Connect([&](Player&, ObtainableTile&) { ++events; });
    action.DoAction(match.game(), fault == NotTheKeeper ? match.player(1) : keeper);
    // The streamed fault prints as its position in the enum, 0 to 3, and tells which case failed.
    EXPECT_EQ(events, 0) << fault;
    EXPECT_TRUE(keeper.GetOwnedTiles().empty()) << fault;
  }
}

}  // namespace
