// Screenshots of the board drawn by the real renderer, headless, at the
// reference size and in a small landscape window, checked by pixel probes
// (the pictures are written under the build tree, screenshots/match).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "match/GUIBoardBuilder.h"
#include "match/GUIPlayerBuilder.h"
#include "match/testing/BoardTestWorld.h"

namespace match {
namespace {

using engine::Color;
using engine::Pixel;
using engine::Screenshot;
using engine::Vector2;
using engine::Vector3;

// Colour channels run from 0 to 1 and pixels from 0 to 255, so the expected one is scaled and
// rounded first: 0.5 becomes 127.5 + 0.5 = 128. The tolerance is inclusive and holds for each
// channel on its own; alpha is not compared.
bool Near(Pixel seen, Color expected, int tolerance) {
    auto channel = [&](std::uint8_t value, float wanted) {
        return std::abs(static_cast<int>(value) - static_cast<int>(wanted * 255 + 0.5f)) <= tolerance;
    };
    return channel(seen.r, expected.r) && channel(seen.g, expected.g) && channel(seen.b, expected.b);
}

std::string Describe(Pixel p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// Pixels in a square round `centre` within `tolerance` of the colour.
int CountNear(const Screenshot& shot, Vector2 centre, int half, Color colour, int tolerance) {
    // Both ends of the loops are included, so a half of 4 probes 9 by 9 = 81 pixels. The centre's
    // fraction is cut off first.
    int count = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x)
            if (Near(shot.At(x, y), colour, tolerance)) ++count;
    return count;
}

struct Window {
    const char* name;
    int width, height;
};
// The heights lie on either side of 1000, the limit by which the tests below pick a larger or a
// smaller probe.
constexpr Window kWindows[] = {{"reference", 1080, 1920}, {"landscape", 960, 540}};

// Runs each of its tests once per window, on a fresh board world built at that window's size. The
// helpers turn points on tiles and tokens into pixels of that window, so the tests need no pixel
// positions of their own for them.
class BoardPictureTest : public ::testing::TestWithParam<Window> {
protected:
    BoardPictureTest() : board({.width = GetParam().width, .height = GetParam().height}) {}

    // The window's name is part of the picture's name, as in "board-at-rest-landscape", so the two
    // runs of a test do not overwrite each other's picture.
    std::string Name(const char* what) const { return std::string("board-") + what + "-" + GetParam().name; }
    // A point of tile view `index` given in its own units (x along the side, y towards the centre).
    Vector2 PixelOnTile(int index, Vector2 local) {
        // Goes through the view's own transform, so the same local point names the same spot of a
        // tile on whichever side of the ring it lies and however it is turned.
        return board.PixelOf(board.Tile(index).GetObject().GetTransform().TransformPoint({local.x, local.y, 0}));
    }
    // A point at half the band's height, 8 units in from the end of the band where x is lowest.
    Vector2 Band(int index) {
        const GUITileLayout& tile = GUITileBuilder::kLayout;
        return PixelOnTile(index, {-tile.size.x / 2 + 8, tile.size.y / 2 - tile.bandHeight / 2});
    }
    Vector2 TokenTop(const GUIPlayer& token) {
        return board.PixelOf(token.playerToken->GetObject().GetTransform().GetPosition());
    }

    BoardTestWorld board;
};

TEST_P(BoardPictureTest, AtRestTheWholeRingLiesOnTheTableWithEveryStreetInItsBandColour) {
    board.host.RunFrame();
    Screenshot shot = board.Shoot(Name("at-rest"));
    const int width = GetParam().width, height = GetParam().height;
    // Pixels near the two upper corners and the middle of the lower edge. Pixels count from 0, so
    // width - 5 mirrors 4: in a window 1080 wide, column 1075 is 4 away from the last one, 1079.
    for (Vector2 edge : {Vector2{4, 4}, Vector2{width - 5.0f, 4}, Vector2{width / 2.0f, height - 5.0f}})
        EXPECT_TRUE(Near(shot.At(edge.x, edge.y), app::palette::kTable, 40)) << Describe(shot.At(edge.x, edge.y));
    // The ASSERTs on a tile's centre end the test at the first tile outside the picture, before
    // its band is probed. Tiles that are not streets are checked for their place only.
    for (int index = 0; index < 40; ++index) {
        SCOPED_TRACE(index);
        Vector2 at = board.PixelOf(board.Board().GetTileWorldPosition(index));
        ASSERT_GT(at.x, 0);
        ASSERT_LT(at.x, width);
        ASSERT_GT(at.y, 0);
        ASSERT_LT(at.y, height);
        if (!board.Tile(index).GetTile()->AsBuilding()) continue;
        Vector2 band = Band(index);
        EXPECT_TRUE(Near(shot.At(band.x, band.y), board.Tile(index).guiTileColor, 24))
            << Describe(shot.At(band.x, band.y));
    }
    // The four tokens stand on the start corner in their seat colours.
    const GUIPlayer& top = *board.tokens.back();
    // The last token is the one probed. A single matching pixel of the 81 is enough, as the exact
    // place of the colour shifts with the window's scale.
    EXPECT_GT(CountNear(shot, TokenTop(top), 4, Color::FromBytes(136, 128, 125), 30), 0);
}

TEST_P(BoardPictureTest, OwnersHousesAndMortgagesShowOnTheirTiles) {
    Game& game = board.GetGame();
    // Changes the match first and the view after it: the amount built must be set before
    // DrawBuildings runs. On a tile that is not a street, `built` has no effect.
    auto own = [&](int index, int seat, int built) {
        ObtainableTile& tile = *game.GetBoard()[index]->AsObtainable();
        Player& player = *game.GetPlayers()[seat];
        BuyTileAction(tile).DoAction(game, player);
        if (BuildingTile* street = tile.AsBuilding()) street->SetAmountBuilt(built);
        board.Tile(index).SetOwnerPlayer(player);
        board.Tile(index).DrawBuildings();
    };
    own(1, 0, 2);
    // Five built stands for the hotel, which is probed on tile 3 below.
    own(3, 0, 5);
    own(13, 2, 3);
    own(37, 1, 4);
    own(6, 1, 0);
    game.GetPlayers()[1]->AddCash(1000000);
    // The veil probed at the end depends on this mortgage, so a refusal stops the test here.
    ASSERT_TRUE(game.Mortgage(*game.GetPlayers()[1], *game.GetBoard()[6]->AsObtainable()));
    // Tile 6 was drawn by own() before it was mortgaged, so it has to be drawn again.
    board.Tile(6).DrawBuildings();
    board.tokens[0]->ActivePlayersGlow(true, Color::FromBytes(230, 107, 76));
    board.host.RunFrame();
    Screenshot shot = board.Shoot(Name("owned"));

    const GUITileLayout& tile = GUITileBuilder::kLayout;
    // 7 by 7 pixels in the tall window, 3 by 3 in the small one, where a marker covers fewer
    // pixels and a wide probe could reach its neighbours.
    const int half = GetParam().height > 1000 ? 3 : 1;
    struct Marker {
        int index;
        Color owner;
    };
    // The colours are those of the seats that bought the tiles above: seat 0 has tile 1, seat 2
    // has tile 13 and seat 1 has tile 37.
    for (const Marker& m : {Marker{1, Color::FromBytes(230, 107, 76)}, Marker{13, Color::FromBytes(90, 185, 161)},
                            Marker{37, Color::FromBytes(227, 183, 32)}}) {
        SCOPED_TRACE(m.index);
        EXPECT_GT(CountNear(shot, PixelOnTile(m.index, tile.ownerMarkerPosition), half, m.owner, 30), 0);
        // The first house, on the band.
        Vector2 house = PixelOnTile(m.index, {-1.5f * tile.houseSpacing, tile.size.y / 2 - tile.housesFromTop});
        // Houses have fixed places, the first at -1.5 spacings from the middle, so the same point
        // holds a house whether two, three or four are built.
        EXPECT_GT(CountNear(shot, house, half, m.owner, 40), 0);
    }
    // The hotel stands alone in the middle of the band.
    EXPECT_GT(CountNear(shot, PixelOnTile(3, {tile.hotelSize.x / 4, tile.size.y / 2 - tile.housesFromTop}), half,
                        Color::FromBytes(230, 107, 76), 40),
              0);
    // The mortgaged company lies under a dark veil.
    Pixel veiled = shot.At(PixelOnTile(6, {-40, -60}).x, PixelOnTile(6, {-40, -60}).y);
    // The sum stays below 420, an average of 140 per channel, so the test asks for darkness and
    // not for one exact colour.
    EXPECT_LT(veiled.r + veiled.g + veiled.b, 3 * 140) << Describe(veiled);
}

TEST_P(BoardPictureTest, ATokenMidWalkStandsBetweenTwoTiles) {
    GUIPlayer& token = *board.tokens[0];
    // At 0.25 seconds per tile, the 0.37 seconds run below cover the step to tile 1 and about half
    // of the step to tile 2.
    token.SetTranslateSpeed(0.25f);
    token.MoveToPosition(board.Board(), 3, 0, {});
    board.host.RunGameSeconds(0.25 + 0.12);
    ASSERT_TRUE(token.IsMoving());
    Screenshot shot = board.Shoot(Name("mid-walk"));
    Vector3 at = token.GetObject().GetTransform().GetPosition();
    Vector3 from = board.Board().GetTileWorldPosition(1), to = board.Board().GetTileWorldPosition(2);
    EXPECT_GT(Vector3::Distance(at, from), 4);
    EXPECT_GT(Vector3::Distance(at, to), 4);
    // The first two checks rule out a token standing on either tile. This one puts it on the line
    // between them: the two distances add up to the whole length only for a point on the segment,
    // and 0.5 is left for a small deviation.
    EXPECT_LT(Vector3::Distance(at, from) + Vector3::Distance(at, to), Vector3::Distance(from, to) + 0.5f);
    EXPECT_GT(CountNear(shot, TokenTop(token), GetParam().height > 1000 ? 6 : 2, Color::FromBytes(230, 107, 76), 30),
              0);
}

// Names each run after its window, so a failure reads "reference" or "landscape" and not an index.
INSTANTIATE_TEST_SUITE_P(Windows, BoardPictureTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardFocusPictureTest, InFrontOfATileTheCameraShowsItWholeAndNothingStray) {
    BoardTestWorld board;
    // The move takes 0.5 seconds and 0.6 are run, so the picture shows the camera at rest.
    board.Camera().MoveToPosition(board.Tile(3).GetObject().GetTransform(), 0.5f);
    board.host.RunGameSeconds(0.6);
    Screenshot shot = board.Shoot("board-focus-tile");
    const GUITileLayout& tile = GUITileBuilder::kLayout;
    auto pixelOn = [&](Vector2 local) {
        return board.PixelOf(board.Tile(3).GetObject().GetTransform().TransformPoint({local.x, local.y, 0}));
    };
    // The camera is turned like the tile, which therefore appears upright: two opposite corners
    // inside the window mean that the whole tile is inside.
    for (Vector2 corner : {Vector2{-tile.size.x / 2, -tile.size.y / 2}, Vector2{tile.size.x / 2, tile.size.y / 2}}) {
        Vector2 at = pixelOn(corner);
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, 1080);
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, 1920);
    }
    Vector2 band = pixelOn({0, tile.size.y / 2 - tile.bandHeight / 2});
    EXPECT_TRUE(Near(shot.At(band.x, band.y), board.Tile(3).guiTileColor, 8));
    // The start corner's red is far out of sight: none of it may show.
    EXPECT_EQ(CountNear(shot, {540, 960}, 540, Color::FromBytes(230, 107, 76), 12), 0);
}

} // namespace
} // namespace match
