/*
 * Lands a player who cannot cover the rent and records the debt notice and the rent event in one
 * list, which shows their order as well as their content.
 */
#include "core/Actions/TileActions/PayRentAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(PayRentAction, PaysTheOwnerAndRecordsHimAsCreditorAfterTheDebtNotice) {
  MatchFixture match({.cash = 5});
  Player& occupier = match.player(0);
  Player& owner = match.player(1);
  auto& street = match.Own(owner, match.tile<BuildingTile>("streetA1"));  // rent 10
  std::vector<std::string> seen;
  auto debt = Game::onPlayerHasNegativeCash.Connect([&](Player& player) {
    // The owner's cash and the creditor flag are read during the notice, to catch how far the
    // payment has got.
    seen.push_back("debt " + player.GetName() + ", owner at " + std::to_string(owner.GetCash()) +
                   (player.GetDebtCollectorIsPlayer() ? ", owes a player" : ", owes the bank"));
  });
  auto rent = Game::onPayRent.Connect([&](Player& from, Player& to, std::int32_t amount, ObtainableTile& tile) {
    EXPECT_EQ(&tile, &street);
    seen.push_back("rent " + from.GetName() + " to " + to.GetName() + " " + std::to_string(amount));
  });
  match.Land(occupier, street);
  // The charge takes 5 to -5 and raises the notice at once, while the owner still has 5 and is not
  // yet creditor. The rent event follows when both are done.
  EXPECT_EQ(seen, (std::vector<std::string>{"debt p0, owner at 5, owes the bank", "rent p0 to p1 10"}));
  EXPECT_EQ(occupier.GetCash(), -5);
  EXPECT_EQ(owner.GetCash(), 15);
  EXPECT_EQ(occupier.GetDebtCollector(), &owner);
  EXPECT_TRUE(occupier.GetDebtCollectorIsPlayer());
}

}  // namespace
