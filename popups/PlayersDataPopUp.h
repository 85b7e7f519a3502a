#pragma once
// The players' sheet: one player of the match at a time, chosen by a button
// per seat in its colour with its token picture. It shows his name and cash
// (or that he is out of business), a chip per property he holds (the streets
// by board position, then the companies as acquired), the selected chip's
// buildings and a details button that opens the property card with its
// mortgage buttons (the sheet comes back when the card closes), and his three
// one-time bonuses with their tips. Every opening fills the sheet afresh.

#include "core/ColorType.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ObtainableTile;
class Player;
class Tile;

namespace popups {

class MatchScreen;
class TileDataPopUp;

// A chip of the sheet: one property of the shown player.
class PlayerOwnedTile : public engine::Component {
public:
    const ObtainableTile* tile = nullptr;
    engine::Ref<engine::Image> tileHolder, tileHighlight;
    engine::Ref<engine::Text> tileName;
    engine::Ref<engine::Button> tileButton;
    // The tile's board position.
    std::int32_t tileIndex = 0;
};

class PlayersDataPopUp : public PopUp {
public:
    using TokenPictures = std::map<ColorType, std::shared_ptr<engine::Sprite>>;
    // The selected chip's text colour.
    static constexpr engine::Color kSelectedChipText = engine::Color::FromBytes(251, 204, 52);

    // ---- Set when the scene is built
    engine::Ref<engine::Image> currentPlayerbannerImage;
    // One per seat.
    std::vector<engine::Ref<engine::Button>> playerButtons;
    std::vector<engine::Ref<engine::Image>> playerTokensImage, sphereMasks;
    engine::Ref<engine::Text> playerCash, playerName;
    engine::Ref<engine::SceneObject> buyedTiles;
    // Where the chips stand, in their order: rows of `columns`, `step` apart,
    // from the top left of `buyedTiles`.
    struct ChipGrid {
        int columns = 1;
        engine::Vector2 step{};
    };
    ChipGrid chipGrid;
    // The chip template: its root holds the PlayerOwnedTile.
    engine::Prefab ownedTilePrefab;
    engine::Ref<engine::SceneObject> selectedTileBanner, buildingsLayout;
    engine::Ref<engine::Text> tileName, amountOfHouses;
    engine::Ref<engine::Image> buildingImage;
    std::shared_ptr<engine::Sprite> houseImage, hotelImage;
    engine::Ref<engine::Button> detailsButton;
    engine::Ref<engine::Button> magicDice, freeBuild, specialCards;
    engine::Ref<engine::Text> amountOfSpecialCards;
    engine::Ref<engine::SceneObject> toolTipPanel;
    engine::Ref<engine::Text> toolTipInfo;
    engine::Ref<engine::SceneObject> toolTipUseDiceBtn, toolTipDiceIndicator, toolTipAdminIndicator,
        toolTipCardsIndicator;
    engine::Ref<TileDataPopUp> tileDataPopUp;
    MatchScreen* gameViewController = nullptr;
    // The board view's two-letter code of a tile.
    std::function<std::string(const Tile&)> shortCodeOf;

    // ---- State
    std::vector<const Player*> gamePlayers;
    std::vector<engine::Ref<PlayerOwnedTile>> playerOwnedTiles;
    engine::Ref<PlayerOwnedTile> actualPot;
    std::int32_t actualPlayerIndex = 0;

    // Opens the sheet (it waits in the queue behind a shown dialog) on the
    // player of seat `index`.
    void Init(std::vector<const Player*> players, const TokenPictures& dic, int index);
    // Shows the player of seat `index`; pressing the shown player's button again does nothing.
    void ChangePlayerData(int index);
    void ShowMagicDiceToolTip();
    void ShowFreeBuildToolTip();
    void ShowHalfPayToolTip();
    void HideToolTips();
    // The chip's details: the property card with its owner's mortgage
    // buttons, then the sheet again.
    void SetTileDataPopUp(const Tile& tile);
    bool Close() override;

private:
    void Fill(int index);
    void ClearChips();
    void AddChips(const Player& player);
    void OrderChips();
    void PlaceChips();
    void SetBonuses(const Player& player);
    void SelectChip(PlayerOwnedTile& chip);
    void ShowBuildings(const Tile& tile);
    // Shows the tip for the bonus whose arrow is given; the same bonus again hides it.
    void ShowToolTip(const engine::Ref<engine::SceneObject>& arrow, const char* key, bool useButton);
    const Player& Shown() const;

    // Whom the next showing fills the sheet with: the seat asked for, then
    // the last one shown (the sheet comes back on him after the card).
    int shownNext = 0;
};

} // namespace popups
