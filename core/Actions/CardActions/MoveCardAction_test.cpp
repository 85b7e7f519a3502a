/*
 * Covers three cards that act on the turn and not on cash: one moves the player, one reopens his
 * throw, and one has no effect.
 */
#include "core/Actions/CardActions/MoveCardAction.h"

#include <gtest/gtest.h>

#include "core/Actions/CardActions/RouletteCardAction.h"
#include "core/Actions/CardActions/ThrowDicesCardAction.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(MoveCardAction, MovesTheDrawerForwardAndTheLandingActs) {
  MatchFixture match;
  Player& walker = match.player(0);
  std::string offered;
  auto offer = Game::onEmptyObtainable.Connect([&](Game&, const PlayerActions&, ObtainableTile& tile) { offered = tile.GetId(); });
  // Three tiles on from cornerStart lies streetA2; nobody owns it, so the landing raises the
  // offer.
  MoveCardAction(3).DoAction(match.game(), walker);
  EXPECT_EQ(walker.GetPosition(), &match.tile("streetA2"));
  EXPECT_EQ(offered, "streetA2");
}

TEST(ThrowDicesCardAction, LetsTheActualPlayerThrowAgain) {
  MatchFixture match;
  // Set to moved first, so that the false below can come from the card alone.
  match.game().SetActualPlayerMoved(true);
  ThrowDicesCardAction().DoAction(match.game(), match.player(0));
  EXPECT_FALSE(match.game().ActualPlayerHasMoved());
}

TEST(RouletteCardAction, ChangesNothing) {
  MatchFixture match;
  // Starts from moved as well, so a card that reopened the throw would be noticed.
  match.game().SetActualPlayerMoved(true);
  RouletteCardAction().DoAction(match.game(), match.player(0));
  EXPECT_TRUE(match.game().ActualPlayerHasMoved());
  EXPECT_EQ(match.player(0).GetCash(), 1000);
  EXPECT_EQ(match.player(0).GetPosition(), &match.tile("cornerStart"));
}

}  // namespace
