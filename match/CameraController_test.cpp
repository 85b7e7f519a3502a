/*
 * Moves the camera over a real board world by running game time, and compares its pose with the
 * tile views' own transforms. A timed move is checked after more time than it needs, except where
 * the test is about the move still running or being replaced.
 */
#include "match/CameraController.h"

#include <gtest/gtest.h>

#include "match/GUIBoardBuilder.h"
#include "match/testing/BoardTestWorld.h"

namespace match {
namespace {

using engine::Quaternion;
using engine::Vector3;

class CameraControllerTest : public ::testing::Test {
protected:
    engine::Transform& Eye() { return board.Camera().GetObject().GetTransform(); }
    engine::Transform& TileView(int index) { return board.Tile(index).GetObject().GetTransform(); }
    // Compares by distance and by angle, with a small margin for the rounding of the timed steps.
    void ExpectPose(Vector3 position, Quaternion rotation) {
        EXPECT_NEAR(Vector3::Distance(Eye().GetPosition(), position), 0, 0.01);
        EXPECT_NEAR(Quaternion::Angle(Eye().GetRotation(), rotation), 0, 0.05);
    }

    BoardTestWorld board;
};

TEST_F(CameraControllerTest, InFrontOfATileTheCameraShiftsTowardsTheCentreByItsSideAndTurnsLikeIt) {
    struct Case {
        int tile;
        Vector3 shift;
    };
    // One tile from each side of the ring, with the shift that leads from it towards the centre.
    const Case cases[] = {{5, {0, 40, 0}}, {15, {40, 0, 0}}, {25, {0, -40, 0}}, {35, {-40, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        board.Camera().MoveToPosition(TileView(c.tile), 0.5f);
        board.host.RunGameSeconds(0.3);
        // At rest the camera is sqrt(40 * 40 + 140 * 140), about 145.6, from the tile. More than
        // 150 after 0.3 of the 0.5 seconds shows that it is still on its way.
        EXPECT_GT(Vector3::Distance(Eye().GetPosition(), TileView(c.tile).GetPosition()), 150);
        board.host.RunGameSeconds(0.3);
        ExpectPose(TileView(c.tile).GetPosition() + c.shift + Vector3{0, 0, -140}, TileView(c.tile).GetRotation());
    }
}

TEST_F(CameraControllerTest, ATargetTurnedOffTheQuarterTurnsGetsNoSideShift) {
    engine::SceneObject& target = board.host.GetRuntime().CreateObject("target");
    target.GetTransform().SetPosition(TileView(5).GetPosition());
    // 45 equals none of the four angles that bring a shift, so only the distance of 140 is left.
    target.GetTransform().SetEulerAngles({0, 0, 45});
    board.Camera().MoveToPosition(target.GetTransform(), 0.5f);
    board.host.RunGameSeconds(0.6);
    ExpectPose(target.GetTransform().GetPosition() + Vector3{0, 0, -140}, target.GetTransform().GetRotation());
}

TEST_F(CameraControllerTest, ANewMoveFirstEndsTheRunningOneAtItsEnd) {
    board.Camera().MoveToPosition(TileView(5), 0.5f);
    board.host.RunGameSeconds(0.1);
    board.Camera().MoveToPosition(TileView(25), 0.5f);
    // No frame runs between the second call and this check, so the jump to the first move's end
    // happens inside the call.
    ExpectPose(TileView(5).GetPosition() + Vector3{0, 40, -140}, TileView(5).GetRotation());
    board.host.RunGameSeconds(0.6);
    ExpectPose(TileView(25).GetPosition() + Vector3{0, -40, -140}, TileView(25).GetRotation());
}

TEST_F(CameraControllerTest, SteppingPastTheLastTileWrapsToTheFirstAndBack) {
    // Set directly, to start from the last tile without walking there.
    board.Camera().actualPosition = 39;
    EXPECT_EQ(board.Camera().MoveNextInBoard(), 0);
    board.host.RunGameSeconds(0.3);
    ExpectPose(TileView(0).GetPosition() + Vector3{0, 40, -140}, TileView(0).GetRotation());
    // The index changes at once and does not wait for the camera, so two steps in a row need no
    // frames between them.
    EXPECT_EQ(board.Camera().MovePrevInBoard(), 39);
    EXPECT_EQ(board.Camera().MovePrevInBoard(), 38);
}

TEST_F(CameraControllerTest, FocusingOnATokenVisitsItsTileAndResettingReturnsToTheStart) {
    const Vector3 start = Eye().GetPosition();
    const Quaternion turn = Eye().GetRotation();
    GUIPlayer& token = *board.tokens[0];
    // The index given here is what FocusOnPlayer reads; the transform only places the token.
    token.SetPosition(TileView(17), 17);
    board.Camera().FocusOnPlayer(token);
    EXPECT_EQ(board.Camera().actualPosition, 17);
    board.host.RunGameSeconds(0.6);
    ExpectPose(TileView(17).GetPosition() + Vector3{40, 0, -140}, TileView(17).GetRotation());
    board.Camera().ResetPosition(0.01f);
    board.host.RunGameSeconds(0.04);
    ExpectPose(start, turn);
}

TEST(CameraControllerScreenTest, OnAThreeByFourScreenTheStartingPoseIsShiftedDownAndIn) {
    // The default world has another aspect and so keeps the unshifted pose. Subtracting its
    // starting pose leaves the shift alone: 10 down and 75 in depth.
    BoardTestWorld portrait;
    BoardTestWorld tablet({.width = 1440, .height = 1920});
    Vector3 shift = tablet.Camera().initialPosition - portrait.Camera().initialPosition;
    EXPECT_NEAR(shift.x, 0, 0.001);
    EXPECT_NEAR(shift.y, -10, 0.001);
    EXPECT_NEAR(shift.z, 75, 0.001);
}

} // namespace
} // namespace match
