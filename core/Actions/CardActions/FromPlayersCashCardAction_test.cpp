/*
 * Plays the card among four players too poor to pay in full, one of them already out of the match.
 */
#include "core/Actions/CardActions/FromPlayersCashCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/testing/MatchFixture.h"

namespace {

TEST(FromPlayersCashCardAction, EveryOtherPlayerStillInPaysTheDrawer) {
  // Cash of 30 against a charge of 50 pushes the payers into debt: 30 - 50 = -20.
  MatchFixture match({.seats = NumberedSeats(4), .cash = 30});
  match.player(3).SetLost(true);
  std::vector<std::int32_t> gains;
  std::vector<std::string> debtors;
  auto gained = Game::onPlayerGainsMoney.Connect([&](Player& player, std::int32_t amount) {
    EXPECT_EQ(&player, &match.player(0));
    gains.push_back(amount);
  });
  auto debt = Game::onPlayerHasNegativeCash.Connect([&](Player& player) { debtors.push_back(player.GetName()); });
  FromPlayersCashCardAction(50).DoAction(match.game(), match.player(0));
  // Two payers make 2 * 50 = 100 in one event, so the drawer ends at 30 + 100 = 130.
  EXPECT_EQ(gains, std::vector<std::int32_t>{100});
  EXPECT_EQ(match.player(0).GetCash(), 130);
  EXPECT_EQ(match.player(1).GetCash(), -20);
  EXPECT_EQ(match.player(2).GetCash(), -20);
  EXPECT_EQ(match.player(3).GetCash(), 30) << "a lost player pays nothing";
  EXPECT_EQ(debtors, (std::vector<std::string>{"p1", "p2"}));
}

}  // namespace
