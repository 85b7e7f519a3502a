/*
 * Builds the property card as a hidden object under the given parent and wires its widgets into a
 * TradeTileDataPopUp. The short, street and company layouts share one place on the panel, and the
 * popup shows one of them at a time. Rows are pushed into the popup's lists in the order in which
 * it later writes the values, so row order and list order must change together. Texts and colours
 * set here are mostly provisional until the popup is opened on a tile.
 */
#include "popups/TradeTileDataPopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/ui/Image.h"
#include "popups/DialogAnimator.h"

#include <string>

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCard{760, 1120};
constexpr float kBand = 130;
// The band fills the top 130 units of the card, so the name's centre is (1120 - 130) / 2 = 495
// above the middle.
constexpr Vector2 kNameAt{0, (kCard.y - kBand) / 2}, kName{kCard.x - 2 * sizes::kMargin, kBand};
constexpr Vector2 kLayout{kCard.x, 760};
constexpr Vector2 kLayoutAt{0, 0};
constexpr float kFirstRowY = 270, kRowStep = 58;
constexpr float kLabelX = -170, kValueX = 190;
constexpr Vector2 kLabel{340, 56}, kValue{300, 56};
constexpr Vector2 kIconAt{0, 20}, kIcon{220, 220};
constexpr Vector2 kRowIcon{44, 44};
// Just under the band: 560 - 130 - 45 = 385 above the middle.
constexpr Vector2 kMortgagedAt{0, kCard.y / 2 - kBand - 45};
constexpr Vector2 kMoreAt{0, -330}, kCloseAt{0, -470};
constexpr Vector2 kButton{kCard.x - 2 * sizes::kMargin, sizes::kButtonHeight};
constexpr int kStreetRents = 6;
constexpr int kCompanies = 4;

constexpr app::LabelStyle kOnBand{sizes::kHeading, palette::kOnPrimary};
constexpr app::LabelStyle kRowName{sizes::kSmall, palette::kInkSoft, engine::TextAnchor::MiddleLeft};
constexpr app::LabelStyle kRowValue{sizes::kSmall, palette::kInk, engine::TextAnchor::MiddleRight};
constexpr app::LabelStyle kMortgaged{sizes::kBody, palette::kNegative};

// Rows run downwards from 270 in steps of 58. The street layout's last one, row 8, lies at 270 -
// 464 = -194, still above the details button at -330.
Vector2 RowAt(int row, float x) { return {x, kFirstRowY - row * kRowStep}; }

class Builder {
public:
    // The initialisers depend on one another in the order the members are declared below: widgets
    // comes from parts, holder from widgets, card from holder.
    Builder(engine::SceneObject& parent, DialogParts& parts)
        : parts(parts), widgets(parts.widgets), holder(widgets.Make("TradeTileData", parent, {}, kCard)),
          card(holder.AddComponent<TradeTileDataPopUp>()) {
        DialogAnimator::AddTo(holder);
        panel = &widgets.Panel("Card", holder, {}, kCard);
        holder.SetActive(false);
    }

    TradeTileDataPopUp& Build() {
        // The colour is only a start value; the band is registered as a colour holder so that
        // opening a tile can tint it.
        card.tileColorHolders.push_back(&parts.Band(*panel, kCard, kBand, palette::kCompanies));
        card.tileNameTexts.push_back(&parts.Text("Name", *panel, kNameAt, kName, kOnBand));
        Simple();
        Street();
        Company();
        card.mortgageLayout =
            &widgets.Label("Mortgaged", *panel, kMortgagedAt, {kButton.x, 60}, kMortgaged).GetObject();
        // The handlers capture the popup and not this builder, which is gone by the time a button
        // is pressed.
        TradeTileDataPopUp* popUp = &card;
        // Details and Back occupy the same place; the popup shows one and hides the other as it
        // changes views.
        card.moreDetails = &Button(true, "Details_M", kMoreAt, [popUp] { popUp->MoreInfo(); });
        card.lessDetails = &Button(false, "Back_M", kMoreAt, [popUp] { popUp->LessInfo(); });
        Button(false, "Close_M", kCloseAt, [popUp] { popUp->Close(); });
        return card;
    }

private:
    engine::SceneObject& Button(bool main, const std::string& key, Vector2 at, std::function<void()> press) {
        engine::Button& button =
            main ? widgets.MainButton(key, *panel, at, kButton) : widgets.SecondaryButton(key, *panel, at, kButton);
        button.onClick.AddSceneListener(std::move(press));
        return button.GetObject();
    }

    engine::SceneObject& Layout(const std::string& name) { return widgets.Make(name, *panel, kLayoutAt, kLayout); }

    // A row: its name (a localized key, or a count beside an icon) and its value.
    engine::Text& Row(engine::SceneObject& layout, int row, const std::string& key) {
        widgets.Label(key, layout, RowAt(row, kLabelX), kLabel, kRowName);
        return parts.Text(key + " value", layout, RowAt(row, kValueX), kValue, kRowValue);
    }

    engine::Text& CountRow(engine::SceneObject& layout, int row, int count, const app::Picture& icon) {
        const std::string name = "Row " + std::to_string(row);
        // The icon sits flush with the left edge of the label column: -170 - 170 + 22 = -318 for
        // its centre. The count moves right by the icon's width and is narrowed by the same
        // amount, so it keeps clear of the icon.
        parts.Picture(name + " icon", layout, icon, RowAt(row, kLabelX - kLabel.x / 2 + kRowIcon.x / 2), kRowIcon);
        parts.Text(name, layout, RowAt(row, kLabelX + kRowIcon.x), {kLabel.x - kRowIcon.x, kLabel.y}, kRowName)
            .SetText("× " + std::to_string(count));
        return parts.Text(name + " value", layout, RowAt(row, kValueX), kValue, kRowValue);
    }

    void Simple() {
        engine::SceneObject& layout = Layout("Simple");
        card.simpleInfoLayout = &layout;
        card.tileSellPriceTexts.push_back(&Row(layout, 0, "Price"));
        card.tileIcon = &parts.Picture("Icon", layout, app::GamePictures::kIconCoins, kIconAt, kIcon);
    }

    void Street() {
        engine::SceneObject& layout = Layout("Street");
        card.btMoreInfoLayout = &layout;
        card.buildingMoreInfo_TilePayPrices.push_back(&Row(layout, 0, "Rent"));
        // Entry 0 is the bare rent, entries 1 to 4 are for that many houses, and entry 5 is the
        // hotel, shown as a count of 1. The popup writes the rents by the same index.
        for (int houses = 1; houses < kStreetRents - 1; ++houses)
            card.buildingMoreInfo_TilePayPrices.push_back(&CountRow(layout, houses, houses, app::GamePictures::kIconHouse));
        card.buildingMoreInfo_TilePayPrices.push_back(
            &CountRow(layout, kStreetRents - 1, 1, app::GamePictures::kIconHotel));
        // The prices follow the six rents as rows 6, 7 and 8.
        card.buildingMoreInfo_HousePrice = &Row(layout, kStreetRents, "HousePrice");
        card.buildingMoreInfo_HotelPrice = &Row(layout, kStreetRents + 1, "HotelPrice");
        card.buildingMoreInfo_MortgagePrice = &Row(layout, kStreetRents + 2, "MortgageValue");
        layout.SetActive(false);
    }

    void Company() {
        engine::SceneObject& layout = Layout("Company");
        card.ctMoreInfoLayout = &layout;
        // One company is in row 0 and four are in row 3, matching the popup's i + 1 when it
        // multiplies the fee.
        for (int held = 1; held <= kCompanies; ++held)
            card.airlinesMoreInfo_TilePayPrices.push_back(&CountRow(layout, held - 1, held, app::GamePictures::kIconCoins));
        card.airlinesMoreInfo_MortgagePrice = &Row(layout, kCompanies, "MortgageValue");
        layout.SetActive(false);
    }

    DialogParts& parts;
    app::WidgetFactory& widgets;
    engine::SceneObject& holder;
    TradeTileDataPopUp& card;
    engine::SceneObject* panel = nullptr;
};

} // namespace

// The builder lasts only for this call; the returned card is a component of the scene object and
// stays with it.
TradeTileDataPopUp& TradeTileDataPopUpBuilder::Build(engine::SceneObject& parent, DialogParts& parts) {
    return Builder(parent, parts).Build();
}

} // namespace popups
