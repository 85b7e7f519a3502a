#pragma once
// The tile view template: the face, colour band and centre, name, picture
// and price, the owner's marker outside the outer edge, the houses and the
// hotel on the band, the mortgaged veil and seal, the selection indicator
// beyond the inner edge, the build buttons and the move-target layer with
// its highlight animation. Everything is placed from the table below, in
// tile units (a tile is 100 wide; the board lays it out with its outer edge
// down and its band towards the board's centre).

#include "engine/runtime/Prefab.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "match/GUITile.h"

namespace match {

struct GUITileLayout {
    engine::Vector2 size{100, GUITile::cornerTileWidth};
    // The board's lines show in the gap round each tile.
    float gap = 1.5f;
    float bandHeight = 26;
    float nameFromBand = 3;
    float nameHeight = 54;
    float nameMargin = 2;
    engine::Vector2 picturePosition{0, -24};
    engine::Vector2 pictureSize{52, 52};
    engine::Padding pictureMarginsWithoutTexts{8, 8, 8, 8};
    float priceFromBottom = 4;
    float priceHeight = 22;
    engine::Vector2 ownerMarkerPosition{0, -GUITile::cornerTileWidth / 2 - 13};
    engine::Vector2 ownerMarkerSize{78, 16};
    float housesFromTop = 13;
    float houseSpacing = 22;
    engine::Vector2 houseSize{20, 20};
    engine::Vector2 hotelSize{40, 24};
    engine::Vector2 mortgageSealPosition{0, -6};
    engine::Vector2 mortgageSealSize{56, 56};
    engine::Vector2 indicatorPosition{0, GUITile::cornerTileWidth / 2 + 20};
    engine::Vector2 indicatorSize{44, 28};
    float buildButtonsY = -44;
    float buildButtonsX = 25;
    engine::Vector2 buildButtonSize{44, 44};
    engine::Vector2 buildBarSize{22, 6};
    float highlightOverhang = 3;
    float highlightPopSeconds = 0.35f;
    float highlightPopScale = 1.18f;
};

class GUITileBuilder {
public:
    static constexpr GUITileLayout kLayout{};
    static constexpr int kHouseImages = 5;

    // Takes its pictures from the image store when a view is made.
    static engine::Prefab Prefab();
};

} // namespace match
