#pragma once
// One tile view of the board: the bound board tile's colour band, picture,
// name and price, the owner's marker, houses or the hotel, the mortgaged
// marker, the move-target layer (a button with a highlight that the match
// screen tints and starts with the trigger "start"), the selection indicator
// and the build buttons of the building dialog. It decides nothing: callers
// redraw it from the match after every change.
//
// The class-wide tile tables that the dialogs share (band colours, two-letter
// codes, drawers by tile type, the corner ids and the highlight colours) are
// in GUITileTables.cpp; the template's parts are made by GUITileBuilder.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Palette.h"
#include "core/Tiles/TileType.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "match/GUITileBuildLayout.h"

class Player;
class Tile;

namespace match {

class GUITile : public engine::Component {
public:
    using Drawer = void (GUITile::*)();

    // ---- Class-wide tables (GUITileTables.cpp)
    static const std::set<std::string> corners;
    // Tile id to band colour: white for the corners, companies, taxes and
    // card tiles, the eight street bands for the 22 streets.
    static const std::map<std::string, engine::Color> tileColorDictionary;
    // Tile id to two-letter code, for the streets and companies.
    static const std::map<std::string, std::string> shortIdDictionary;
    static const std::map<TileType, Drawer> tileDrawer;
    static constexpr engine::Color greyCompanyColor = app::palette::kCompanies;
    static constexpr engine::Color buttonActivatedColor = app::palette::kHighlight;
    static constexpr engine::Color buttonDeActivatedColor{1, 1, 1, 0};
    static constexpr float cornerTileWidth = 154.88f;
    // The band colour of a tile id; white for an id outside the tables.
    static engine::Color BandColorOf(const std::string& id);

    // ---- The template's parts (set by GUITileBuilder)
    engine::Ref<engine::Image> tileImage;
    engine::Ref<engine::Image> imageBackColor;
    engine::Ref<engine::Image> imageCenterColor;
    engine::Ref<engine::Text> tileName;
    engine::Ref<engine::Text> tilePrice;
    engine::Ref<engine::LayoutElement> tileLayoutElement;
    engine::Ref<engine::Button> tileButton;
    engine::Ref<engine::SceneObject> token_layout;
    engine::Ref<engine::Image> ownedToken;
    // Index k is the (k+1)-th building; index housesPerHotel - 1 the hotel.
    std::vector<engine::Ref<engine::Image>> houseImages;
    engine::Ref<engine::SceneObject> token_mortgaged;
    engine::Ref<GUITileBuildLayout> buildLayout;
    engine::Ref<engine::Button> moveToHighlightButton;
    engine::Ref<engine::Image> moveHighlightImage;
    engine::Ref<engine::Animator> highlightImageAnim;
    engine::Ref<engine::Image> img_tileIndicator;
    // The picture's margins inside a tile without name and price (corners, cards).
    engine::Padding pictureMarginsWithoutTexts;

    engine::Color guiTileColor = engine::Color::White();

    // Binds and draws a tile: colours, picture (from the image store, by the
    // tile's image id; none when the store lacks it), and the drawer of its type.
    void SetGUITile(Tile& t);
    Tile* GetTile() const { return tile; }
    // Shows the owner marker in the player's colour.
    void SetOwnerPlayer(const Player& player);
    void SetMorgaged(bool mortgaged);
    // The mortgaged marker and the buildings from the tile's state.
    void DrawBuildings();
    // A provisional building count in the player's colour (the building dialog).
    void DrawTempBuildings(std::int32_t amountOfHouses, const Player& player);

    // Move-target layer.
    void ActivateMoveLayOut();
    void DeActivateMoveLayOut();
    // The button's next click removes every listener, then runs the action.
    void SetMoveBehaviour(std::function<void()> action);

private:
    void DrawCorner();
    void DrawProperty();
    void DrawTax();
    void DrawCard();
    void PictureWithoutTexts();
    // Shows image min(count, housesPerHotel) - 1 as the hotel, or images 0 to count - 1.
    void ShowBuildings(std::int32_t count, std::int32_t housesPerHotel, const engine::Color& color);
    void HideBuildings(const engine::Color& color);

    Tile* tile = nullptr;
};

} // namespace match
