#pragma once
// The world of the match screen: the table, the board (its face, shadow and
// centre, the ring's four side layouts, the click blocker) on a world
// canvas, the token layer above it and the board camera with its starting
// pose, all placed from the table below. Board units are the tile views'
// (a tile is 100 wide); the board canvas scales them into world units.
//
// The board stands far out along the forward axis: the effects' vector slerp
// turns about the world origin, and from this far it moves the tokens and
// the camera along nearly straight lines.

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"
#include "match/CameraController.h"
#include "match/GUIBoard.h"
#include "match/GUITileBuilder.h"
#include "match/TokenLayer.h"

namespace match {

struct BoardLayout {
    engine::Vector3 centre{0, 0, 3000};
    // World units per board unit.
    float scale = 0.4f;
    int tilesBetweenCorners = 9;
    // The board's face round the ring.
    float margin = 40;
    engine::Vector2 shadowOffset{10, -18};
    float shadowGrow = 8;
    float centreArtSize = 820;
    engine::Vector2 deckSize{170, 226};
    engine::Vector2 deckFortunePosition{-150, 170};
    engine::Vector2 deckDestinyPosition{150, -170};
    float deckTurn = -28;
    // Spare layouts standing tokens side by side along a tile.
    int spareLayouts = 6;
    engine::Vector2 standSize{48, 150};
    // Four tokens overlap a little to fit along a tile.
    float standSpacing = -14;
    // The table under the board, a plain cloth. Large pieces are drawn as
    // world quads cut into cells: the software renderer's triangles go wrong
    // past some size on screen (SDL 2.26: textured ones from about 800
    // pixels a side), and the camera comes close to the board.
    float tableSize = 8000;
    int tableCells = 8;
    int centreArtCells = 8;
    // World layers: the table, the board canvas, its centre art, the decks
    // (the tokens' layers follow, GUIPlayerBuilder).
    int tableLayer = -1;
    int boardLayer = 0;
    int centreArtLayer = 1;
    int deckLayer = 2;
    // The camera at rest looks at a point of the board (in board units from
    // its centre), tilted from straight down, from this far (world units).
    float fieldOfView = 60;
    float tilt = 22;
    float distance = 870;
    engine::Vector2 aim{0, -354};
};

struct BoardWorld {
    GUIBoard* board = nullptr;
    TokenLayer* tokens = nullptr;
    CameraController* camera = nullptr;
};

class GUIBoardBuilder {
public:
    static constexpr BoardLayout kLayout{};

    // The length of the ring's side and of one side layout, in board units.
    static float RingSide();
    static float SideLength();

    // Makes the world in the active scene; its pictures come from the image store.
    static BoardWorld Build(engine::Runtime& runtime);
};

} // namespace match
