/*
 * Builds the rent card from the layout constants and ties it to its PayPopUp component. Build
 * makes the card, hangs the widgets under it, stores references to them in the component and binds
 * the two buttons. What is visible for a given rent is decided later by the component, so the
 * mortgage box, the building slots and the blocker start inactive. The blocker is made last, after
 * the buttons it has to cover.
 */
#include "popups/PayPopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"

#include <string>

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCard{860, 1000};
constexpr Vector2 kCardAt{0, 60};
constexpr float kBand = 170;
constexpr float kInner = kCard.x - 2 * sizes::kMargin;
// Positions are offsets from the card's centre with y upwards: (1000 - 170) / 2 = 415 centres the
// band there, so its top edge meets the card's at 500.
constexpr Vector2 kNameAt{0, (kCard.y - kBand) / 2};
constexpr Vector2 kName{kInner, kBand};
constexpr Vector2 kRow{kInner, 90};
constexpr Vector2 kOwnerAt{0, 260}, kPayTextAt{0, 170}, kAmountAt{0, 80};
constexpr Vector2 kCoinsAt{kCard.x / 2 - 110, 80}, kCoins{90, 90};
// Covers y 65 to 185, over parts of both the pay text and the amount row; this works because
// FillIn never shows them together with it.
constexpr Vector2 kMortgagedAt{0, 125}, kMortgaged{kInner, 120};
constexpr int kBuildingSlots = 5;
constexpr float kSlotsY = -50, kSlotStep = 110;
constexpr Vector2 kSlot{90, 90};
constexpr Vector2 kAcceptAt{0, -210}, kUseCardAt{0, -360};
constexpr Vector2 kWideButton{kInner, sizes::kButtonHeight};
// Spans y -445 to -125, around the centres of both buttons at -210 and -360. Moving a button means
// checking this range again.
constexpr Vector2 kBlockerAt{0, -285}, kBlocker{kCard.x, 320};
constexpr Vector2 kBottomBannerAt{0, -kCard.y / 2 + 12}, kBottomBanner{kCard.x - 60, 24};

constexpr app::LabelStyle kOnBand{sizes::kTitle, palette::kOnPrimary};
constexpr app::LabelStyle kOwner{sizes::kHeading, palette::kInk};
constexpr app::LabelStyle kPayLabel{sizes::kHeading, palette::kInk};
constexpr app::LabelStyle kAmount{sizes::kTitle, palette::kInk};

// Centres the row on the card: with 5 slots and a step of 110, slot 0 is at x -220, slot 2 at 0
// and slot 4 at 220. Dividing by 2.0f keeps an even number of slots centred too.
Vector2 SlotAt(int slot) { return {(slot - (kBuildingSlots - 1) / 2.0f) * kSlotStep, kSlotsY}; }

} // namespace

PayPopUp& PayPopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    app::WidgetFactory& widgets = parts.widgets;
    DialogCard made = parts.Card("PayPopUp", canvas, kCardAt, kCard);
    PayPopUp& popUp = made.root.AddComponent<PayPopUp>();
    popUp.gameViewController = &screen;
    popUp.payPopupAnim = &made.animator;
    engine::SceneObject& card = made.card;

    popUp.topBannerImage = &parts.Band(card, kCard, kBand, palette::kCompanies);
    popUp.tileName = &parts.Text("Name", card, kNameAt, kName, kOnBand);
    popUp.tileOwner = &parts.Text("Owner", card, kOwnerAt, kRow, kOwner);
    popUp.payText = &widgets.Label("Pay", card, kPayTextAt, kRow, kPayLabel);
    popUp.amountToPay = &parts.Text("Amount", card, kAmountAt, kRow, kAmount);
    popUp.coinsPanel = &widgets.Make("Coins", card, kCoinsAt, kCoins);
    // Kept as tileIconBorder, so the coin picture takes the tile's colour at each showing, like
    // the two bands.
    popUp.tileIconBorder = &parts.Picture("Coins icon", *popUp.coinsPanel, app::GamePictures::kIconCoins, {}, kCoins);
    popUp.tileNameHolder =
        &parts.Picture("Bottom band", card, app::GamePictures::kPanel, kBottomBannerAt, kBottomBanner);

    engine::SceneObject& mortgaged = widgets.Make("Mortgaged", card, kMortgagedAt, kMortgaged);
    popUp.mortgageLayout = &mortgaged;
    parts.Band(mortgaged, kMortgaged, kMortgaged.y, palette::kNegative);
    widgets.Label("Mortgaged", mortgaged, {}, kMortgaged, kOnBand);
    mortgaged.SetActive(false);

    for (int slot = 0; slot < kBuildingSlots; ++slot) {
        // ShowBuildings lights slot built - 1 for a hotel, so this picture is the right one when a
        // hotel counts as five houses.
        const bool hotel = slot == kBuildingSlots - 1;
        engine::Image& image =
            parts.Picture("Building " + std::to_string(slot), card,
                          hotel ? app::GamePictures::kIconHotel : app::GamePictures::kIconHouse, SlotAt(slot), kSlot);
        image.GetObject().SetActive(false);
        popUp.amountOfHouses.emplace_back(&image);
    }

    popUp.acceptButton = &widgets.MainButton("Accept_M", card, kAcceptAt, kWideButton);
    popUp.acceptButton->onClick.AddSceneListener([&popUp] { popUp.Accept(); });
    popUp.useCardButton = &widgets.SecondaryButton("Rule_oneTimeHalfPay", card, kUseCardAt, kWideButton);
    // A scene listener rather than a plain one, because FillIn removes the button's listeners
    // whenever it offers the half payment and this binding has to outlast that.
    popUp.useCardButton->onClick.AddSceneListener([&popUp] { popUp.UseCard(); });

    // Over the buttons, catching presses while a computer player pays.
    engine::Image& blocker = widgets.Make("Blocker", card, kBlockerAt, kBlocker).AddComponent<engine::Image>();
    // Fully transparent, so the buttons stay visible beneath it.
    blocker.color = engine::Color(0, 0, 0, 0);
    blocker.GetObject().SetActive(false);
    popUp.iaButtonBloquer = &blocker;
    return popUp;
}

} // namespace popups
