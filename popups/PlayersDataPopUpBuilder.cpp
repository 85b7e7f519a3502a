/*
 * Builds the players' sheet and hands back its component with the widget references filled in. A
 * temporary Builder creates the card and attaches PlayersDataPopUp in its constructor; its Build
 * method then adds the parts from the band at the top down to the tip, storing references in the
 * sheet as it goes. No chip is made here: the sheet receives a prefab and a grid to make and place
 * chips when it shows a player. The button listeners hold the sheet's address, not the Builder's,
 * so they stay valid after the Builder is gone.
 */
#include "popups/PlayersDataPopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCard{940, 1500};
constexpr float kBand = 200;
constexpr float kInner = kCard.x - 2 * sizes::kMargin;
// The width gives up a touch target on both sides, though only the right one holds the close
// button, so the name stays centred on the card.
constexpr Vector2 kNameAt{0, (kCard.y - kBand) / 2}, kName{kInner - 2 * sizes::kTouchTarget, kBand};
constexpr Vector2 kCloseAt{kCard.x / 2 - 80, (kCard.y - kBand) / 2}, kCloseIcon{56, 56};
constexpr float kSeatsY = 430, kSeatStep = 200;
constexpr Vector2 kSeat{150, 150}, kToken{104, 104};
constexpr Vector2 kMaskAt{0, -100}, kMask{110, 14};
constexpr Vector2 kCashAt{0, 260}, kCash{kInner, 90};
constexpr Vector2 kChipsAt{0, -10}, kChips{kInner, 420};
constexpr Vector2 kChip{96, 96}, kChipFrame{108, 108};
constexpr int kChipColumns = 8;
// Eight columns share the inner width. At 105 a row the 420-high chip area holds four rows, so 32
// chips fit.
constexpr Vector2 kChipStep{kInner / kChipColumns, 105};
constexpr Vector2 kBannerAt{0, -300}, kBanner{kInner, 130};
constexpr Vector2 kTileNameAt{-180, 0}, kTileName{440, 110};
constexpr Vector2 kBuildingsAt{110, 0}, kBuildings{160, 110};
constexpr Vector2 kBuildingAt{-40, 0}, kBuilding{64, 64}, kBuildingCountAt{40, 0}, kBuildingCount{90, 80};
constexpr Vector2 kDetailsAt{300, 0}, kDetails{220, 100};
constexpr float kBonusY = -460, kBonusStep = 260;
constexpr Vector2 kBonus{200, sizes::kButtonHeight}, kBonusIcon{80, 80};
constexpr Vector2 kCountAt{60, -38}, kCount{60, 50};
constexpr Vector2 kTipAt{0, -630}, kTip{kInner, 170};
// Being 280 narrower than kInner and shifted 110 left, the text ends at kInner / 2 - 250. The use
// button starts at kInner / 2 - 220, which leaves 30 between them.
constexpr Vector2 kTipTextAt{-110, 0}, kTipText{kInner - 280, 150};
constexpr Vector2 kUseAt{kInner / 2 - 120, 0}, kUse{200, 100};
// The tip's marks under the bonus it explains.
constexpr float kArrowY = kTip.y / 2 + 18;
// As wide as a bonus button and spaced by the same kBonusStep, so each mark lines up with its
// bonus. kArrowY is 170 / 2 + 18 = 103, so the mark spans 96 to 110 above the tip's centre, 11
// clear of the panel's top edge at 85.
constexpr Vector2 kArrow{kBonus.x, 14};

constexpr app::Picture kSeatDisc{"UI/AvatarDisc", palette::kOnPrimary};
constexpr app::Picture kMagicDiceIcon{"UI/DieFace5", palette::kDie};

constexpr app::LabelStyle kOnBand{sizes::kTitle, palette::kOnPrimary};
constexpr app::LabelStyle kCashStyle{sizes::kTitle, palette::kInk};
constexpr app::LabelStyle kChipCode{sizes::kSmall, palette::kOnPrimary};
constexpr app::LabelStyle kTileNameStyle{sizes::kBody, palette::kInk, engine::TextAnchor::MiddleLeft};
constexpr app::LabelStyle kCountStyle{sizes::kBody, palette::kInk};
constexpr app::LabelStyle kTipStyle{sizes::kSmall, palette::kInk, engine::TextAnchor::MiddleLeft};
constexpr app::LabelStyle kBadge{sizes::kSmall, palette::kOnPrimary};

// Sets a size but no position, so a piece keeps the default place in its parent. It needs only the
// parent's runtime, which lets the chip prefab use it without the Builder's widget factory.
engine::SceneObject& Piece(const std::string& name, engine::SceneObject& parent, Vector2 size) {
    engine::SceneObject& object = parent.GetRuntime().CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    return object;
}

// A chip: a disc in the tile's colour with its code, over its highlight ring.
engine::Prefab ChipPrefab(app::GamePictures& pictures) {
    // Both sprites are drawn once, when the prefab is made, and captured by the lambda; the chips
    // made from it then share them instead of drawing their own.
    return {"Chip", [face = pictures.Draw(kSeatDisc, kChip), ring = pictures.Draw(kSeatDisc, kChipFrame)](
                        engine::SceneObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta(kChipFrame);
                PlayerOwnedTile& chip = root.AddComponent<PlayerOwnedTile>();
                // The ring is 108 wide against the disc's 96, so a rim of 6 shows around the disc
                // when the chip is selected. It takes no raycasts, so only the disc answers a
                // press.
                engine::SceneObject& highlight = Piece("Highlight", root, kChipFrame);
                chip.tileHighlight = &highlight.AddComponent<engine::Image>();
                chip.tileHighlight->sprite = ring;
                chip.tileHighlight->color = PlayersDataPopUp::kSelectedChipText;
                chip.tileHighlight->raycastTarget = false;
                highlight.SetActive(false);
                engine::SceneObject& holder = Piece("Holder", root, kChip);
                chip.tileHolder = &holder.AddComponent<engine::Image>();
                chip.tileHolder->sprite = face;
                chip.tileButton = &holder.AddComponent<engine::Button>();
                chip.tileButton->targetGraphic = chip.tileHolder.Get();
                chip.tileName = &Piece("Code", holder, kChip).AddComponent<engine::Text>();
                kChipCode.ApplyTo(*chip.tileName);
            }};
}

class Builder {
public:
    Builder(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen)
        : parts(parts), widgets(parts.widgets), made(parts.Card("PlayersDataPopUp", canvas, {}, kCard)),
          sheet(made.root.AddComponent<PlayersDataPopUp>()) {
        sheet.gameViewController = &screen;
    }

    // Leaves shortCodeOf and tileDataPopUp unset; the caller has to supply them, as the property
    // card is built separately.
    PlayersDataPopUp& Build(MatchScreen& screen) {
        engine::SceneObject& card = made.card;
        sheet.currentPlayerbannerImage = &parts.Band(card, kCard, kBand, palette::kCompanies);
        sheet.playerName = &parts.Text("Name", card, kNameAt, kName, kOnBand);
        FaceButton("Close", card, kCloseAt, {sizes::kTouchTarget, sizes::kTouchTarget}, app::GamePictures::kIconClose,
                   kCloseIcon, [popUp = &sheet] { popUp->Close(); });
        // Ascending order matters: Seat appends to three parallel lists, so an entry's index in
        // each of them is its seat number.
        for (int seat = 0; seat < PlayersDataPopUpBuilder::kSeats; ++seat) Seat(card, seat);
        sheet.playerCash = &parts.Text("Cash", card, kCashAt, kCash, kCashStyle);
        sheet.buyedTiles = &widgets.Make("Properties", card, kChipsAt, kChips);
        sheet.chipGrid = {kChipColumns, kChipStep};
        sheet.ownedTilePrefab = ChipPrefab(parts.pictures);
        Banner(card);
        Bonuses(card);
        Tip(card, screen);
        return sheet;
    }

private:
    // The button's own graphic is fully transparent: it gives the press an area of the whole
    // `size`, while the eye sees only the icon. A caller that wants a visible face recolours
    // targetGraphic afterwards.
    engine::Button& FaceButton(const std::string& name, engine::SceneObject& parent, Vector2 at, Vector2 size,
                               const app::Picture& icon, Vector2 iconSize, std::function<void()> press) {
        engine::SceneObject& object = widgets.Make(name, parent, at, size);
        engine::Button& button = object.AddComponent<engine::Button>();
        button.targetGraphic = &parts.pictures.AddTo(object, app::GamePictures::kPanel);
        button.targetGraphic->color = engine::Color(0, 0, 0, 0);
        parts.Picture(name + " icon", object, icon, {}, iconSize);
        button.onClick.AddSceneListener(std::move(press));
        return button;
    }

    void Seat(engine::SceneObject& card, int seat) {
        // Centres the row on the card: with four seats the offsets are -1.5, -0.5, 0.5 and 1.5
        // steps, which gives x = -300, -100, 100 and 300.
        const float x = (seat - (PlayersDataPopUpBuilder::kSeats - 1) / 2.0f) * kSeatStep;
        const std::string name = "Seat " + std::to_string(seat + 1);
        engine::SceneObject& face = widgets.Make(name, card, {x, kSeatsY}, kSeat);
        engine::Button& button = face.AddComponent<engine::Button>();
        button.targetGraphic = &parts.pictures.AddTo(face, kSeatDisc);
        button.onClick.AddSceneListener([popUp = &sheet, seat] { popUp->ChangePlayerData(seat); });
        sheet.playerButtons.emplace_back(&button);
        // Has no sprite yet, because the token pictures come with Init. Raycasts are off so that a
        // press on the token reaches the seat's button beneath it.
        engine::Image& token = widgets.Make(name + " token", face, {}, kToken).AddComponent<engine::Image>();
        token.raycastTarget = false;
        sheet.playerTokensImage.emplace_back(&token);
        engine::Image& mask = parts.Picture(name + " mark", face, app::GamePictures::kPanel, kMaskAt, kMask);
        mask.color = palette::kPanel;
        sheet.sphereMasks.emplace_back(&mask);
    }

    void Banner(engine::SceneObject& card) {
        // The panel's shadow is its sibling: both hide with their holder.
        engine::SceneObject& holder = widgets.Make("Selected", card, kBannerAt, kBanner);
        sheet.selectedTileBanner = &holder;
        engine::SceneObject& banner = widgets.Panel("Banner", holder, {}, kBanner);
        sheet.tileName = &parts.Text("Tile name", banner, kTileNameAt, kTileName, kTileNameStyle);
        engine::SceneObject& buildings = widgets.Make("Buildings", banner, kBuildingsAt, kBuildings);
        sheet.buildingsLayout = &buildings;
        sheet.buildingImage = &parts.Picture("Building", buildings, app::GamePictures::kIconHouse, kBuildingAt, kBuilding);
        // Both pictures are drawn up front at the size of buildingImage, so the sheet can switch
        // between house and hotel by changing the sprite alone.
        sheet.houseImage = parts.pictures.Draw(app::GamePictures::kIconHouse, kBuilding);
        sheet.hotelImage = parts.pictures.Draw(app::GamePictures::kIconHotel, kBuilding);
        sheet.amountOfHouses = &parts.Text("Count", buildings, kBuildingCountAt, kBuildingCount, kCountStyle);
        sheet.detailsButton = &widgets.MainButton("Details_M", banner, kDetailsAt, kDetails);
        holder.SetActive(false);
    }

    void Bonuses(engine::SceneObject& card) {
        // Slots 0, 1 and 2 stand at x = -260, 0 and 260. The tip method is passed as a member
        // pointer, so one listener body serves the three buttons.
        auto bonus = [&](const char* name, int slot, const app::Picture& icon, void (PlayersDataPopUp::*tip)()) {
            return &FaceButton(name, card, {(slot - 1) * kBonusStep, kBonusY}, kBonus, icon, kBonusIcon,
                               [popUp = &sheet, tip] { (popUp->*tip)(); });
        };
        sheet.magicDice = bonus("Magic dice", 0, kMagicDiceIcon, &PlayersDataPopUp::ShowMagicDiceToolTip);
        sheet.freeBuild = bonus("Free building", 1, app::GamePictures::kIconHouse, &PlayersDataPopUp::ShowFreeBuildToolTip);
        sheet.specialCards =
            bonus("Half payment", 2, app::GamePictures::kIconCoins, &PlayersDataPopUp::ShowHalfPayToolTip);
        // The badge is a child of the half payment button, so specialCards must be assigned before
        // this line.
        sheet.amountOfSpecialCards =
            &parts.Text("Count", sheet.specialCards->GetObject(), kCountAt, kCount, kBadge);
        // FaceButton leaves the faces transparent; the bonuses, unlike the close button, get a
        // visible one.
        for (const auto& button : {sheet.magicDice, sheet.freeBuild, sheet.specialCards})
            button->targetGraphic->color = palette::kPrimary;
    }

    void Tip(engine::SceneObject& card, MatchScreen& screen) {
        engine::SceneObject& holder = widgets.Make("Tip", card, kTipAt, kTip);
        sheet.toolTipPanel = &holder;
        engine::SceneObject& tip = widgets.Panel("Tip panel", holder, {}, kTip);
        sheet.toolTipInfo = &parts.Text("Text", tip, kTipTextAt, kTipText, kTipStyle);
        engine::Button& use = widgets.MainButton("Use_M", tip, kUseAt, kUse);
        // Closes the sheet before lighting the board, so the targets are not lit behind an open
        // sheet. The capture refers to the caller's MatchScreen itself, which therefore has to
        // outlive this button.
        use.onClick.AddSceneListener([popUp = &sheet, &screen] {
            popUp->Close();
            screen.HighlightBoardToMove();
        });
        sheet.toolTipUseDiceBtn = &use.GetObject();
        // Pointers to the sheet's fields, in the slot order of Bonuses: dice, free building, half
        // payment. Reordering one list without the other would put a mark under the wrong bonus.
        engine::Ref<engine::SceneObject>* arrows[] = {&sheet.toolTipDiceIndicator, &sheet.toolTipAdminIndicator,
                                                      &sheet.toolTipCardsIndicator};
        for (int slot = 0; slot < 3; ++slot) {
            engine::Image& arrow = parts.Picture("Arrow " + std::to_string(slot + 1), tip, app::GamePictures::kPanel,
                                                 {(slot - 1) * kBonusStep, kArrowY}, kArrow);
            arrow.color = palette::kPrimary;
            *arrows[slot] = &arrow.GetObject();
        }
        holder.SetActive(false);
    }

    DialogParts& parts;
    app::WidgetFactory& widgets;
    // Must stay declared before `sheet`: members are initialised in declaration order, and `sheet`
    // is attached to made.root.
    DialogCard made;
    PlayersDataPopUp& sheet;
};

} // namespace

PlayersDataPopUp& PlayersDataPopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    return Builder(canvas, parts, screen).Build(screen);
}

} // namespace popups
