/*
 * Follows a kept jail card from deck to hand and, once used, back to the discard pile.
 */
#include "core/Actions/CardActions/JailCardAction.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Cards/ObtainableCard.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(JailCardAction, FreesTheKeeperAndGivesTheCardBackToItsDeck) {
  MatchFixture match;
  Player& keeper = match.player(0);
  // Draw down deck 0 to its kept jail card, the fifth ("n04").
  for (int draw = 0; draw < 5; ++draw) match.game().OnPlayerGetCard(keeper, 0);
  ASSERT_EQ(keeper.GetCards().size(), 1u);
  ObtainableCard& card = *keeper.GetCards().front();
  ASSERT_EQ(card.GetId(), "n04");
  keeper.SetJailed(2);
  // A reference to the live pile, so the count at the end sees the returned card.
  const auto& discards = match.game().GetUsedNormalCards()[0];
  ASSERT_EQ(std::count(discards.begin(), discards.end(), &card), 0) << "a held card is out of the discard pile";
  // Uses the actions the card itself hands out, which also checks that they lead to the release.
  for (auto& action : card.GetActions(match.game())) action->DoAction(match.game(), keeper);
  EXPECT_FALSE(keeper.IsJailed());
  EXPECT_TRUE(keeper.GetCards().empty());
  EXPECT_EQ(std::count(discards.begin(), discards.end(), &card), 1);
}

}  // namespace
