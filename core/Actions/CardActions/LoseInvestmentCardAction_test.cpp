/*
 * Scripts the random draw to take one of two investments and checks that the other stays
 * untouched, on the player as well as on its tile.
 */
#include "core/Actions/CardActions/LoseInvestmentCardAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

TEST(LoseInvestmentCardAction, RemovesTheDrawnInvestmentFromThePlayerAndItsTile) {
  MatchFixture match;
  Player& investor = match.player(0);
  auto& a1 = match.tile<ObtainableTile>("streetA1");
  auto& b1 = match.tile<ObtainableTile>("streetB1");
  const auto kept = match.Invest(investor, a1, 30);
  const auto lost = match.Invest(investor, b1, 60);
  // Index 1 of the list streetA1, streetB1 selects the second, the one worth 60.
  match.draws().Push(1);
  std::vector<std::string> seen;
  auto announced = Game::onLoseInvestment.Connect([&](Player& owner, ObtainableTile& tile, std::int32_t amount) {
    seen.push_back(owner.GetName() + " " + tile.GetId() + " " + std::to_string(amount));
  });
  LoseInvestmentCardAction().DoAction(match.game(), investor);
  EXPECT_EQ(seen, std::vector<std::string>{"p0 streetB1 60"});
  EXPECT_EQ(investor.GetOwnedInvestments(), std::vector<std::shared_ptr<Investment>>{kept});
  EXPECT_TRUE(b1.CanInvest());
  EXPECT_EQ(a1.GetInvestment(), kept);
  // The test's own pointer keeps the lost investment readable: owner and tile are cleared, the
  // amount stays.
  EXPECT_EQ(lost->GetOwner(), nullptr);
  EXPECT_EQ(lost->GetTile(), nullptr);
  EXPECT_EQ(lost->GetAmount(), 60);
  // The 60 is not refunded.
  EXPECT_EQ(investor.GetCash(), 1000);
}

}  // namespace
