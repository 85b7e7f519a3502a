/*
 * Checks the board view on a full match world: where the tiles stand, which taps reach them, and
 * what a tile view shows as the match changes. Expected positions are worked out from the
 * builder's layout constants, so they follow a change of size or scale. Taps go in as pixels
 * through the camera and so pass the blocker and the highlight buttons on their way. The tile
 * tests first change the match, then call the view's drawing method themselves and read the
 * widgets. Each test gets its own world.
 */
#include "match/GUIBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "engine/storage/Resources.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/ui/CanvasGroup.h"
#include "match/GUIBoardBuilder.h"
#include "match/testing/BoardTestWorld.h"

namespace match {
namespace {

using engine::LogLevel;
using engine::Vector3;

// The ring as the board view lays it out, seen from the camera at rest:
//
//   20 (free)  21 ... 29  30 (go to jail)
//   19                    31
//   ...   side 2 (turned 180)   ...
//   11  side 1 (270)   side 3 (90)  39
//   10 (jail)   9 ... 1   0 (start)
//          side 0 (not turned)
class GUIBoardTest : public ::testing::Test {
protected:
    // World position of a tile's centre, so it includes the canvas scale and the depth of the
    // board.
    Vector3 At(int index) const { return board.Board().GetTileWorldPosition(index); }
    Player& Seat(int seat) const { return *board.GetGame().GetPlayers()[seat]; }
    // The index must be that of a tile that can be owned, as the result of AsObtainable is used
    // without a check.
    ObtainableTile& Property(int index) const { return *board.GetGame().GetBoard()[index]->AsObtainable(); }
    // Runs the purchase directly for the given seat, without going through the turn or a dialog.
    // The tests still call the view's own methods afterwards to show the result.
    void Buy(int index, int seat) const { BuyTileAction(Property(index)).DoAction(board.GetGame(), Seat(seat)); }

    BoardTestWorld board;
};

TEST_F(GUIBoardTest, TheTableMapsEveryTileIdToItsBoardIndexAndEachViewShowsItsTile) {
    const auto& tiles = board.GetGame().GetBoard();
    ASSERT_EQ(board.Board().GetTileCount(), 40);
    for (int index = 0; index < 40; ++index) {
        EXPECT_EQ(GUIBoard::GetTilePosition(tiles[index]->GetId()), index);
        EXPECT_EQ(board.Tile(index).GetTile(), tiles[index].get());
    }
    // An unknown id is an ordinary answer, while a view past the end is an error. Index 40 is the
    // first one outside a board of 40 tiles.
    EXPECT_EQ(GUIBoard::GetTilePosition("noSuchTile"), -1);
    EXPECT_THROW(board.Board().GetGuiTile(40), std::out_of_range);
}

TEST_F(GUIBoardTest, TheCornersStartTheFourSidesTurnedAQuarterEachAndStandAtTheRingsCorners) {
    // Distance from the board's centre to a corner tile's centre along one axis: half the ring
    // less half a corner, brought from board units to world units.
    const float half = (GUIBoardBuilder::RingSide() - GUITile::cornerTileWidth) / 2 * GUIBoardBuilder::kLayout.scale;
    const Vector3 centre = GUIBoardBuilder::kLayout.centre;
    struct Corner {
        int index;
        float angle;
        float x, y;
    };
    // The angles are read back between 0 and 360, so the turns of -90, -180 and -270 degrees
    // appear as 270, 180 and 90. The last two numbers are signs: 1, -1 is the bottom right corner.
    const Corner corners[] = {{0, 0, 1, -1}, {10, 270, -1, -1}, {20, 180, -1, 1}, {30, 90, 1, 1}};
    for (const Corner& corner : corners) {
        SCOPED_TRACE(corner.index);
        EXPECT_TRUE(GUITile::corners.contains(board.Tile(corner.index).GetTile()->GetId()));
        EXPECT_FLOAT_EQ(board.Tile(corner.index).GetObject().GetTransform().GetEulerAngles().z, corner.angle);
        EXPECT_NEAR(At(corner.index).x, centre.x + corner.x * half, 0.01);
        EXPECT_NEAR(At(corner.index).y, centre.y + corner.y * half, 0.01);
        EXPECT_NEAR(At(corner.index).z, centre.z, 0.01);
    }
}

TEST_F(GUIBoardTest, EachSideRunsStraightFromItsCornerToTheNextOneTileWidthApart) {
    // Two neighbouring tile centres are one tile width apart in world units: 100 board units at a
    // scale of 0.4 make 40.
    const float width = GUITileBuilder::kLayout.size.x * GUIBoardBuilder::kLayout.scale;
    for (int index = 0; index < 40; ++index) {
        SCOPED_TRACE(index);
        int side = index / 10;
        EXPECT_FLOAT_EQ(board.Tile(index).GetObject().GetTransform().GetEulerAngles().z,
                        std::fmod(360.0f - 90.0f * static_cast<float>(side), 360.0f));
        int next = (index + 1) % 40;
        // Leaves out steps to or from a corner, including the one from 39 back to 0. Eight steps a
        // side remain, such as 1 to 2 up to 8 to 9.
        if (next % 10 == 0 || index % 10 == 0) continue; // a corner is wider
        Vector3 step = At(next) - At(index);
        // Walking order: left along the bottom, up the left, right along the top, down the right.
        const Vector3 direction[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
        EXPECT_NEAR(Vector3::Distance(step, direction[side] * width), 0, 0.01);
    }
}

TEST_F(GUIBoardTest, OnceTheLayoutIsFrozenTheTileViewsKeepWhereTheyStand) {
    std::vector<Vector3> before;
    for (int index = 0; index < 40; ++index) before.push_back(At(index));
    board.Board().FreezeLayout();
    // A layout group still at work would make room for the wider tile and shift its neighbours.
    // The frames that follow give it the chance to do so.
    board.Tile(5).tileLayoutElement->preferredWidth = 300;
    board.host.RunFrames(2);
    // Compared exactly, without a tolerance, because a frozen layout must not write the positions
    // again at all.
    for (int index = 0; index < 40; ++index) EXPECT_EQ(At(index), before[index]) << index;
}

TEST_F(GUIBoardTest, EveryTileIsInSightOfTheCameraAtRestTheNearSideLowest) {
    // The camera still has the pose the builder gave it, so a change of its tilt, distance or aim
    // can push tiles out of view here.
    const engine::Camera& camera = *engine::Camera::Main(board.host.GetRuntime());
    for (int index = 0; index < 40; ++index) {
        SCOPED_TRACE(index);
        std::optional<engine::Vector2> pixel = board.Board().GetTileScreenPosition(index, camera);
        // Stops the test when a tile is behind the camera, before the empty value is read. The
        // comparison after the loop relies on this too.
        ASSERT_TRUE(pixel);
        EXPECT_GT(pixel->x, 0);
        EXPECT_LT(pixel->x, 1080);
        EXPECT_GT(pixel->y, 0);
        EXPECT_LT(pixel->y, 1920);
    }
    // Pixels count downwards, so tile 5 on the bottom side has the larger y and tile 25 on the top
    // side the smaller.
    EXPECT_GT(board.Board().GetTileScreenPosition(5, camera)->y, board.Board().GetTileScreenPosition(25, camera)->y);
}

TEST_F(GUIBoardTest, ATapOnATileThroughTheCameraReachesTheTileAction) {
    GUITile* clicked = nullptr;
    board.onTileClick = [&](GUITile& tile) { clicked = &tile; };
    board.host.RunFrame();
    // The pixel is worked out from the tile's world position, so the tap has to find its way back
    // through the camera to the same tile.
    board.TapAt(board.PixelOf(At(7)));
    EXPECT_EQ(clicked, &board.Tile(7));
}

TEST_F(GUIBoardTest, TheBlockerTakesTheTapAndStaysWhileAComputerPlayerIsOnTurn) {
    GUITile* clicked = nullptr;
    board.onTileClick = [&](GUITile& tile) { clicked = &tile; };
    // The tap aims at the same tile as in the test before, so the blocker is what keeps it from
    // arriving.
    board.Board().BlockBoard(true);
    board.host.RunFrame();
    board.TapAt(board.PixelOf(At(7)));
    EXPECT_EQ(clicked, nullptr);
    // No computer player is on turn in this world, so the request to unblock is granted.
    board.Board().BlockBoard(false);
    EXPECT_FALSE(board.Board().tilesBloquer->IsActiveSelf());
}

TEST(GUIBoardComputerTest, BlockingOffWhileAComputerPlayerIsOnTurnLeavesTheBoardBlocked) {
    // Makes its own world in place of the fixture's, because seat 0, which is on turn at the
    // start, has to be a computer player.
    BoardTestWorld board({.seats = 2, .computerSeats = {0}});
    board.Board().BlockBoard(false);
    EXPECT_TRUE(board.Board().tilesBloquer->IsActiveSelf());
}

TEST_F(GUIBoardTest, AStreetShowsItsHousesOrOnlyItsHotelInTheOwnersColour) {
    Buy(1, 2);
    const engine::Color green = engine::Color::FromBytes(90, 185, 161);
    struct Case {
        int built;
        std::vector<bool> shown; // images 0-3 the houses, 4 the hotel
        bool plus;
    };
    // Up to four buildings light the first images one by one. From five on, the hotel in image 4
    // replaces them and the plus button goes off.
    const Case cases[] = {
        {0, {false, false, false, false, false}, true},
        {1, {true, false, false, false, false}, true},
        {4, {true, true, true, true, false}, true},
        {5, {false, false, false, false, true}, false},
        // More than the rules' houses per hotel: still the hotel alone.
        {7, {false, false, false, false, true}, false},
    };
    GUITile& view = board.Tile(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.built);
        // Switched on again before each case, so that an off left by five buildings can't pass for
        // the result of seven.
        view.buildLayout->plusButton->SetInteractable(true);
        Property(1).AsBuilding()->SetAmountBuilt(c.built);
        view.DrawBuildings();
        for (std::size_t image = 0; image < 5; ++image) {
            EXPECT_EQ(view.houseImages[image]->GetObject().IsActiveSelf(), c.shown[image]) << image;
            if (c.shown[image]) {
                // Channels are fractions of 255, so 0.01 allows a difference of about two and a
                // half steps. Hidden images are left out, as their colour doesn't show.
                EXPECT_NEAR(view.houseImages[image]->color.r, green.r, 0.01);
                EXPECT_NEAR(view.houseImages[image]->color.g, green.g, 0.01);
            }
        }
        EXPECT_EQ(view.buildLayout->plusButton->GetInteractable(), c.plus);
    }
}

TEST_F(GUIBoardTest, TheOwnerMarkerAppearsInTheOwnersColour) {
    GUITile& view = board.Tile(6);
    // Checked before the purchase, so the later result can't come from a marker that was on from
    // the start.
    EXPECT_FALSE(view.token_layout->IsActiveSelf());
    Buy(6, 1);
    view.SetOwnerPlayer(Seat(1));
    EXPECT_TRUE(view.token_layout->IsActiveSelf());
    EXPECT_EQ(view.ownedToken->color, engine::Color::FromBytes(227, 183, 32));
}

TEST_F(GUIBoardTest, AMortgagedCompanyShowsItsMarkUntilItIsRedeemed) {
    Buy(6, 0);
    // Makes sure that the seat can pay to redeem the company after buying it.
    Seat(0).AddCash(1000000);
    GUITile& view = board.Tile(6);
    // Were the mortgage refused, the marker would have nothing to show, so the test stops here.
    ASSERT_TRUE(board.GetGame().Mortgage(Seat(0), Property(6)));
    view.DrawBuildings();
    EXPECT_TRUE(view.token_mortgaged->IsActiveSelf());
    ASSERT_TRUE(board.GetGame().UnMortgage(Seat(0), Property(6)));
    view.DrawBuildings();
    EXPECT_FALSE(view.token_mortgaged->IsActiveSelf());
}

TEST_F(GUIBoardTest, AProposalOfNoBuildingsHidesThemAllWhateverIsBuilt) {
    Buy(1, 0);
    Property(1).AsBuilding()->SetAmountBuilt(3);
    GUITile& view = board.Tile(1);
    view.DrawBuildings();
    // The proposed number overrides the three houses drawn just before. At zero there is nothing
    // left to take away, so minus goes off and plus stays on.
    view.DrawTempBuildings(0, Seat(0));
    for (const auto& image : view.houseImages) EXPECT_FALSE(image->GetObject().IsActiveSelf());
    EXPECT_FALSE(view.buildLayout->minusButton->GetInteractable());
    EXPECT_TRUE(view.buildLayout->plusButton->GetInteractable());
    // The other end of the range: five is the hotel, so plus goes off. The colour follows the
    // player passed in, seat 1, although seat 0 owns the street.
    view.DrawTempBuildings(5, Seat(1));
    EXPECT_TRUE(view.houseImages[4]->GetObject().IsActiveSelf());
    EXPECT_TRUE(view.buildLayout->minusButton->GetInteractable());
    EXPECT_FALSE(view.buildLayout->plusButton->GetInteractable());
    EXPECT_EQ(view.houseImages[4]->color, engine::Color::FromBytes(227, 183, 32));
}

TEST_F(GUIBoardTest, AMoveTargetFiresItsActionOnceUntilANewOneIsSet) {
    GUITile& view = board.Tile(12);
    view.ActivateMoveLayOut();
    EXPECT_TRUE(view.moveToHighlightButton->GetObject().IsActiveSelf());
    // Until an action is set, the target is visible but has the colour of an inactive button.
    EXPECT_EQ(view.moveHighlightImage->color, GUITile::buttonDeActivatedColor);
    int fired = 0;
    view.SetMoveBehaviour([&] { ++fired; });
    board.host.RunFrame();
    board.TapAt(board.PixelOf(At(12)));
    // The first tap has used up the action, so this one must not count.
    board.TapAt(board.PixelOf(At(12)));
    EXPECT_EQ(fired, 1);
    // Setting an action again makes the target live once more, without another call of
    // ActivateMoveLayOut.
    view.SetMoveBehaviour([&] { ++fired; });
    board.TapAt(board.PixelOf(At(12)));
    EXPECT_EQ(fired, 2);
    view.DeActivateMoveLayOut();
    EXPECT_FALSE(view.moveToHighlightButton->GetObject().IsActiveSelf());
}

TEST_F(GUIBoardTest, TheStartTriggerLightsTheHighlight) {
    GUITile& view = board.Tile(12);
    view.ActivateMoveLayOut();
    view.moveHighlightImage->color = GUITile::buttonActivatedColor;
    engine::CanvasGroup& glow = *view.moveHighlightImage->GetObject().GetComponent<engine::CanvasGroup>();
    // Shows that the highlight stays dark by itself, so the light seen later comes from the
    // trigger.
    board.host.RunFrames(3);
    EXPECT_EQ(glow.alpha, 0);
    ASSERT_TRUE(view.highlightImageAnim->IsInitialized());
    view.highlightImageAnim->SetTrigger("start");
    // Game time enough for the animation to reach its end, where the alpha and the scale both rest
    // at exactly 1.
    board.host.RunGameSeconds(1);
    EXPECT_EQ(glow.alpha, 1);
    EXPECT_FLOAT_EQ(view.moveHighlightImage->GetObject().GetTransform().GetLocalScale().x, 1);
}

TEST_F(GUIBoardTest, TheNamesAndPricesAreTheBoardsAndCornersAndCardTilesShowNone) {
    EXPECT_EQ(board.Tile(1).tileName->GetText(), "Jardín Botánico");
    EXPECT_EQ(board.Tile(1).tilePrice->GetText(), "$ 60,000");
    EXPECT_EQ(board.Tile(4).tilePrice->GetText(), "$ 200,000");
    // Tiles 0 and 10 are corners and 2 is a card tile. Their text components are switched off, so
    // the check is on the component and not on an empty text.
    for (int index : {0, 2, 10}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(board.Tile(index).tileName->IsEnabled());
        EXPECT_FALSE(board.Tile(index).tilePrice->IsEnabled());
    }
    EXPECT_EQ(board.Tile(0).tileLayoutElement->preferredWidth, GUITile::cornerTileWidth);
    EXPECT_EQ(board.Tile(1).guiTileColor, engine::Color::FromBytes(127, 185, 67));
    // Tile 6 is a company and belongs to no colour group, so its colour is white.
    EXPECT_EQ(board.Tile(6).guiTileColor, engine::Color::White());
    EXPECT_EQ(board.Tile(1).imageCenterColor->color.a, 0.5f);
}

TEST(GUIBoardPicturesTest, AMissingPictureLeavesAPlainColouredTileAndOneWarning) {
    // Declared before the world, so it is destroyed after it and the folder is there for as long
    // as the world may read from it.
    engine::TemporaryFolder assets;
    const std::filesystem::path shipped = engine::Resources::DefaultAssetsFolder();
    for (const char* folder : {"Board", "Match"})
        std::filesystem::copy(shipped / folder, assets.Path() / folder, std::filesystem::copy_options::recursive);
    // Removed from the copy only, so the shipped pictures stay whole for the other tests.
    std::filesystem::remove(assets.Path() / "Board" / "Tiles" / "Garden.svg");
    BoardTestWorld board({.assets = assets.Path()});
    // One missing picture must give exactly one warning, naming its key, however often the tile
    // asks for it.
    EXPECT_EQ(board.host.GetLog().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(board.host.GetLog().Contains(LogLevel::Warning, "buildTileBotanico"));
    EXPECT_EQ(board.host.GetLog().Count(LogLevel::Error), 0);
    GUITile& botanico = board.Tile(1);
    EXPECT_FALSE(botanico.tileImage->IsEnabled());
    // The street's own colour, the same that tile 1 has with its picture present. Tile 3 then
    // shows that the other pictures still load.
    EXPECT_EQ(botanico.imageBackColor->color, engine::Color::FromBytes(127, 185, 67));
    EXPECT_TRUE(board.Tile(3).tileImage->IsEnabled());
}

} // namespace
} // namespace match
