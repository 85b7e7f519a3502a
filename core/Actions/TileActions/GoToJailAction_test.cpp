/*
 * Covers both forms of the jail action on the usual board, then a landing on a board that has no
 * jail corner. The listener checks the moved flag while the event is being raised, which fixes the
 * order of the two.
 */
#include "core/Actions/TileActions/GoToJailAction.h"

#include <gtest/gtest.h>

#include "core/testing/MatchFixture.h"

namespace {

TEST(GoToJailAction, JailsOnTheJailCornerAndOnlyThePlainFormAnnounces) {
  for (bool doubles : {false, true}) {
    MatchFixture match;
    Player& prisoner = match.player(0);
    prisoner.SetPosition(&match.tile("cornerGoToJail"));
    // Cleared first, so that a set flag afterwards can only come from the action.
    match.game().SetActualPlayerMoved(false);
    int jailed = 0;
    auto announced = Game::onJailed.Connect([&](Player& player) {
      EXPECT_TRUE(match.game().ActualPlayerHasMoved()) << "the moved flag is set before the event";
      EXPECT_EQ(&player, &prisoner);
      ++jailed;
    });
    // Built by hand rather than through a landing, so that the same steps run for both forms.
    GoToJailAction(doubles).DoAction(match.game(), prisoner);
    EXPECT_EQ(prisoner.GetJailedTurns(), 3);
    EXPECT_EQ(prisoner.GetPosition(), &match.tile("cornerJail"));
    EXPECT_EQ(jailed, doubles ? 0 : 1);
    EXPECT_EQ(match.game().ActualPlayerHasMoved(), !doubles) << "the doubles form leaves the flag to its caller";
  }
}

TEST(GoToJailAction, WithoutAJailCornerThePlayerIsJailedWhereHeStands) {
  MatchFixture match({.board = LoadFixture("NoJailCornerBoard.json")});
  Player& prisoner = match.player(0);
  Tile& corner = match.tile("cornerGoToJail");
  prisoner.SetPosition(&corner);
  // The lookup of the jail corner finds no tile here, so the position is left alone while the
  // jailed turns are still set.
  match.Land(prisoner, corner);
  EXPECT_TRUE(prisoner.IsJailed());
  EXPECT_EQ(prisoner.GetPosition(), &corner);
}

}  // namespace
