/*
 * Runs tokens on a whole test board: walks and their end reports, step timing, the single glide,
 * colours and glow, and the stands of TokenLayer on which several tokens share a tile. The fixture
 * shortens every token's step time. The walk tests first put a token on a tile, then run the host
 * until the walk's callback has fired or a set game time has passed.
 */
#include "match/GUIPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Player.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayerBuilder.h"
#include "match/ImageStorage.h"
#include "match/TokenLayer.h"
#include "match/testing/BoardTestWorld.h"

namespace match {
namespace {

using engine::Vector3;

class GUIPlayerTest : public ::testing::Test {
protected:
    GUIPlayerTest() {
        // A step of 0.1 s lasts five fixed steps.
        for (GUIPlayer* token : board.tokens) token->SetTranslateSpeed(0.1f);
    }

    GUIPlayer& Token(int seat) { return *board.tokens[seat]; }
    // Sets place and index together, so a walk that follows counts from the tile the token really
    // stands on.
    void PutOn(GUIPlayer& token, int index) { token.SetPosition(board.Tile(index).GetObject().GetTransform(), index); }
    Vector3 Where(GUIPlayer& token) { return token.GetObject().GetTransform().GetPosition(); }
    Vector3 TileAt(int index) { return board.Board().GetTileWorldPosition(index); }

    BoardTestWorld board;
};

TEST_F(GUIPlayerTest, AWalkPassesEveryTileInBetweenWrapsPastTheLastAndReportsWhereItEnded) {
    GUIPlayer& token = Token(0);
    PutOn(token, 36);
    std::vector<int> visited;
    // No tile has index -1, so the value stands for "not reported yet".
    int ended = -1;
    // Seven steps from 36 on a ring of 40 pass 37, 38 and 39, wrap to 0 and end on 3.
    token.MoveToPosition(board.Board(), 7, 36, [&](int end) { ended = end; });
    EXPECT_TRUE(token.IsMoving());
    ASSERT_TRUE(board.host.RunUntil(
        [&] {
            // Only a change is recorded, so the list is complete as long as a step lasts longer
            // than the gap between two polls.
            if (visited.empty() || visited.back() != token.positionIndex) visited.push_back(token.positionIndex);
            return ended >= 0;
        },
        5));
    EXPECT_EQ(visited, (std::vector<int>{37, 38, 39, 0, 1, 2, 3}));
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(token.IsMoving());
    // Compared exactly, because the end of a step writes the tile's own position over the last
    // blended one.
    EXPECT_EQ(Where(token), TileAt(3));
    EXPECT_EQ(token.GetObject().GetTransform().GetEulerAngles().z, 0);
}

TEST_F(GUIPlayerTest, EachStepTakesTheStepTimeOfGameTime) {
    struct Case {
        float stepTime;
        int tiles;
    };
    // The second step time is no whole number of fixed steps: 0.25 / 0.02 = 12.5, so such a step
    // ends on the 13th.
    for (const Case& c : {Case{0.1f, 4}, Case{0.25f, 2}}) {
        SCOPED_TRACE(c.stepTime);
        GUIPlayer& token = Token(1);
        token.SetTranslateSpeed(c.stepTime);
        PutOn(token, 5);
        bool ended = false;
        token.MoveToPosition(board.Board(), c.tiles, 5, [&](int) { ended = true; });
        const double start = board.host.GetRuntime().GetTime().GetTime();
        ASSERT_TRUE(board.host.RunUntil([&] { return ended; }, 5));
        const double took = board.host.GetRuntime().GetTime().GetTime() - start;
        // Each step ends on the fixed step at which its time is up.
        EXPECT_GE(took, c.tiles * c.stepTime - 1e-6);
        // One fixed step of slack for each tile and one for the start: 4 tiles of 0.1 s may take
        // up to 4 x 0.12 + 0.02 = 0.5 s.
        EXPECT_LE(took, c.tiles * (c.stepTime + 0.02) + 0.02 + 1e-6);
    }
}

TEST_F(GUIPlayerTest, TheTokenMovesSmoothlyForwardAlongTheRingWithoutStepsBack) {
    GUIPlayer& token = Token(0);
    PutOn(token, 1);
    bool ended = false;
    token.MoveToPosition(board.Board(), 3, 1, [&](int) { ended = true; });
    float travelled = 0;
    Vector3 last = Where(token);
    const float tile = Vector3::Distance(TileAt(1), TileAt(2));
    while (!ended) {
        board.host.RunFrame();
        Vector3 now = Where(token);
        // Along the bottom side the walk goes left, never back right.
        EXPECT_LE(now.x, last.x + 1e-3);
        // A token that jumped to its tile in place of gliding would cover a whole tile in one
        // frame and fail here.
        EXPECT_LT(Vector3::Distance(now, last), tile / 2);
        EXPECT_NEAR(now.y, TileAt(1).y, 0.5);
        travelled += Vector3::Distance(now, last);
        last = now;
    }
    // The moves of the single frames add up to the straight distance only if the token neither
    // turned back nor left the line.
    EXPECT_NEAR(travelled, Vector3::Distance(TileAt(1), TileAt(4)), 0.5);
}

TEST_F(GUIPlayerTest, AWalkOfNoTilesTakesNoStepAndReportsTheTileItStandsOn) {
    // A negative amount has to behave just as 0 does.
    for (int amount : {0, -2}) {
        SCOPED_TRACE(amount);
        GUIPlayer& token = Token(2);
        PutOn(token, 12);
        int ended = -1;
        token.MoveToPosition(board.Board(), amount, 12, [&](int end) { ended = end; });
        EXPECT_FALSE(token.IsMoving());
        // Nothing is reported inside the call itself; the answer comes with the frame that runs
        // next.
        EXPECT_EQ(ended, -1);
        board.host.RunFrame();
        EXPECT_EQ(ended, 12);
        EXPECT_EQ(Where(token), TileAt(12));
    }
}

TEST_F(GUIPlayerTest, TheJailGlideGoesStraightToTheJailInOneStepWithoutCountingAsAWalk) {
    GUIPlayer& token = Token(0);
    PutOn(token, 30);
    // Amount 0 and no board make this a single step. The moving flag is set by MoveToPosition
    // alone, so calling the step directly leaves it false.
    token.SetLerpPosition(board.Tile(10).GetObject().GetTransform(), 10, 0, {}, nullptr);
    EXPECT_FALSE(token.IsMoving());
    EXPECT_EQ(token.positionIndex, 10);
    // 0.06 s falls inside the 0.1 s step, so the token is still on its way; the next 0.1 s takes
    // it past the end.
    board.host.RunGameSeconds(0.06);
    EXPECT_NE(Where(token), TileAt(10));
    board.host.RunGameSeconds(0.1);
    EXPECT_EQ(Where(token), TileAt(10));
    EXPECT_EQ(token.GetObject().GetTransform().GetEulerAngles().z, 270);
}

TEST_F(GUIPlayerTest, AStepToATileTurnedPastAHalfTurnFirstNudgesTheTokensOwnAngle) {
    GUIPlayer& token = Token(0);
    struct Case {
        int target;
        float expectedZ; // the token starts at 0 degrees
    };
    // The view of tile 15 is turned past 180 degrees, so the token's 0 becomes 359.99; that of
    // tile 35 is not, so the angle is left alone.
    for (const Case& c : {Case{15, 359.99f}, Case{35, 0}}) {
        SCOPED_TRACE(c.target);
        // Also brings the token's angle back to 0 after the case before.
        PutOn(token, 5);
        token.SetLerpPosition(board.Tile(c.target).GetObject().GetTransform(), c.target, 0, {}, nullptr);
        // Read before a frame has run, so it shows the nudge alone and none of the turn.
        EXPECT_NEAR(token.GetObject().GetTransform().GetEulerAngles().z, c.expectedZ, 0.001);
        // Lets the step end, so that its effects do not reach into the next case.
        board.host.RunGameSeconds(0.2);
    }
}

TEST_F(GUIPlayerTest, ATokenWearsItsSeatColourItsPictureAndTheGlowWhenOnTurn) {
    GUIPlayer& token = Token(1);
    EXPECT_EQ(token.playerName, "Amarillo");
    EXPECT_EQ(token.meshRenderer->materials[1].color, engine::Color::FromBytes(227, 183, 32));
    ASSERT_TRUE(token.playerToken->material.sprite);
    EXPECT_EQ(token.playerToken->material.sprite, ImageStorage::instance()->GetImage("TokenYellow"));
    EXPECT_FALSE(token.playerGlow->IsActiveSelf());
    token.ActivePlayersGlow(true, engine::Color(1, 0, 0));
    EXPECT_TRUE(token.playerGlow->IsActiveSelf());
    EXPECT_EQ(token.playerGlow->GetComponent<engine::QuadRenderer>()->material.color, engine::Color(1, 0, 0));
}

TEST_F(GUIPlayerTest, TokensSharingATileStandSideBySideAlongItAndTheStandIsFreeOnlyOnceEmpty) {
    TokenLayer& layer = *board.world.tokens;
    std::vector<GUIPlayer*> all = board.tokens;
    const engine::Transform& start = board.Tile(0).GetObject().GetTransform();
    // Remembered, to check below that this very stand is taken and later given back.
    engine::SceneObject* stand = layer.FreeLayout();
    ASSERT_TRUE(layer.StandTogether(all, start));
    board.host.RunFrame();
    EXPECT_NE(layer.FreeLayout(), stand);
    // Half a corner tile in world units: each token has to stay within this distance of the tile's
    // centre along both axes.
    const float half = GUITile::cornerTileWidth / 2 * GUIBoardBuilder::kLayout.scale;
    for (std::size_t a = 0; a < all.size(); ++a) {
        Vector3 at = Where(*all[a]);
        EXPECT_LT(std::abs(at.x - TileAt(0).x), half);
        EXPECT_LT(std::abs(at.y - TileAt(0).y), half);
        // Taking b below a compares each pair once and no token with itself.
        for (std::size_t b = 0; b < a; ++b) EXPECT_GT(Vector3::Distance(at, Where(*all[b])), 5) << a << " " << b;
    }
    // One token leaving does not free the stand while the others are still on it.
    layer.PutBack(*all[0]);
    EXPECT_NE(layer.FreeLayout(), stand);
    for (GUIPlayer* token : all) layer.PutBack(*token);
    EXPECT_EQ(layer.FreeLayout(), stand);
    // Back under the holder, each stays where it stood.
    EXPECT_EQ(all[3]->GetObject().GetParent(), layer.playersLayout.Get());
}

TEST_F(GUIPlayerTest, WithEverySpareStandInUseTokensStayWhereTheyAre) {
    TokenLayer& layer = *board.world.tokens;
    // One new token on each stand uses them all up, which leaves the board's own tokens for the
    // refused request below.
    for (std::size_t i = 0; i < layer.layoutPlayerToken.size(); ++i) {
        GUIPlayer& token = layer.MakeToken(GUIPlayerBuilder::Prefab());
        ASSERT_TRUE(layer.StandTogether({&token}, board.Tile(static_cast<int>(i)).GetObject().GetTransform()));
    }
    EXPECT_EQ(layer.FreeLayout(), nullptr);
    Vector3 before = Where(Token(0));
    // The refusal must come before any token is touched, as the unchanged position shows.
    EXPECT_FALSE(layer.StandTogether({&Token(0), &Token(1)}, board.Tile(20).GetObject().GetTransform()));
    EXPECT_EQ(Where(Token(0)), before);
}

} // namespace
} // namespace match
