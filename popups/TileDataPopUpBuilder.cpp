/*
 * Builds two card object trees in one pass and stores a reference to each widget in the card
 * component that will fill and switch it. A short-lived Builder makes the root and card component
 * first, then the body, whose panel becomes the parent of the three faces and of the button rows,
 * then the two question panels, and last the bought-tile card. Listeners made here capture the
 * card's address and not the Builder, because the Builder is gone once Build returns. Positions
 * are offsets from the parent's centre with y pointing up. The tests find widgets by object name
 * and path, so renaming an object can break them.
 */
#include "popups/TileDataPopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "app/WidgetFactory.h"
#include "engine/ui/RectTransform.h"
#include "popups/DialogAnimator.h"
#include "popups/RentTable.h"

#include <string>

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCard{860, 1240};
// Raises the body above the canvas centre: with a height of 1240 its edges lie at y 680 and y -560
// in the root.
constexpr Vector2 kCardAt{0, 60};
constexpr float kBand = 170;
constexpr float kInner = kCard.x - 2 * sizes::kMargin;
// Puts the name in the middle of the band that lies flush with the card's top: (1240 - 170) / 2 =
// 535, and 535 plus half the band, 85, is the card's half height of 620.
constexpr Vector2 kNameAt{0, (kCard.y - kBand) / 2};
constexpr Vector2 kName{kInner, kBand};
// The face spans y -190 to 490 on the card. Its first row is centred at 150 + 250 = 400 and is 90
// high, so it ends at 445, just below the name band, which starts at 450.
constexpr Vector2 kFaceAt{0, 150};
constexpr Vector2 kFace{kInner, 680};
constexpr Vector2 kRow{kInner, 90};
constexpr float kRowStep = 100;
constexpr float kFirstRowY = 250;
constexpr float kLabelX = -170, kValueX = 200;
constexpr Vector2 kRowLabel{400, 80}, kRowValue{340, 80};
constexpr int kHouseRows = RentTable::kRows;
// With a height of 110 the button covers y -305 to -195, so it clears the bottom of the face at
// -190.
constexpr Vector2 kMoreInfoAt{0, -250};
constexpr Vector2 kSmallButton{400, 110};
constexpr Vector2 kMortgagedAt{0, -140};
constexpr Vector2 kMortgaged{kInner, 100};
// The owner's button stands where the offer row does (never both).
constexpr Vector2 kButtonsAt{0, -400};
constexpr Vector2 kOwnerButtonAt = kButtonsAt;
constexpr float kOfferGap = 20;
// Three buttons and two gaps fill the inner width exactly, so a fourth button needs a new divisor
// and another gap.
constexpr Vector2 kOfferButton{(kInner - 2 * kOfferGap) / 3, sizes::kButtonHeight};
// Half the strip's height of 24 is added to the bottom edge: -620 + 12 = -608, which leaves the
// strip flush with the card's lower edge.
constexpr Vector2 kBottomBannerAt{0, -kCard.y / 2 + 12};
constexpr Vector2 kBottomBanner{kCard.x - 60, 24};
constexpr Vector2 kCloseAt{kCard.x / 2 - 70, kCard.y / 2 - 70};
constexpr Vector2 kCloseIcon{56, 56};
constexpr Vector2 kMapAt{-kCard.x / 2 + 70, kCard.y / 2 - 70};
constexpr Vector2 kCoinsAt{kCard.x / 2 - 80, -kCard.y / 2 + 85};
constexpr Vector2 kCoins{90, 90};
// Measured from the root, not the card. It lies 260 units below the card's lower edge at -560, so
// the button stays clear of the body.
constexpr Vector2 kTileDetailAt{0, -820};
// The invest question and the mortgage panel.
constexpr Vector2 kQuestion{kCard.x, 720};
constexpr Vector2 kQuestionTextAt{0, 130};
constexpr Vector2 kQuestionText{kInner, 260};
constexpr Vector2 kQuestionAmountAt{0, -20};
constexpr Vector2 kQuestionYesAt{0, -150}, kQuestionNoAt{0, -290};
constexpr Vector2 kWideButton{kInner, sizes::kButtonHeight};
// Follows from the question's height and the name band: (720 - 170) / 2 = 275. Change it together
// with either of them, as it is written out here and not computed.
constexpr Vector2 kPanelTitleAt{0, 275};
// The bought-tile card.
constexpr Vector2 kBought{kCard.x, 860};
constexpr Vector2 kBoughtTitleAt{0, (kBought.y - kBand) / 2};
constexpr Vector2 kBoughtNameAt{0, 170}, kBoughtPriceAt{0, 40}, kBoughtIconAt{0, -80};
constexpr Vector2 kBoughtContinueAt{0, -230}, kBoughtAdminAt{0, -370};

constexpr app::LabelStyle kOnBand{sizes::kTitle, palette::kOnPrimary};
constexpr app::LabelStyle kBody = app::WidgetFactory::kBody;
constexpr app::LabelStyle kValue{sizes::kBody, palette::kInk, engine::TextAnchor::MiddleRight};
constexpr app::LabelStyle kRowName{sizes::kBody, palette::kInkSoft, engine::TextAnchor::MiddleLeft};
constexpr app::LabelStyle kBig{sizes::kTitle, palette::kInk};

// Rows count downwards from 0 in the face's own coordinates: RowAt(3, 200) gives x 200 and y 250 -
// 300 = -50.
Vector2 RowAt(int row, float x) { return {x, kFirstRowY - row * kRowStep}; }

// Members are initialised in the order they are declared, not in the order of the initialiser
// list. Keep widgets before root and root before card, since each is made from the one before it.
class Builder {
public:
    Builder(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen)
        : parts(parts), widgets(parts.widgets), canvas(canvas),
          root(widgets.Make("TileDataPopUp", canvas, {}, {sizes::kReferenceWidth, sizes::kReferenceHeight})),
          card(root.AddComponent<TileDataPopUp>()) {
        // Hides the root before its children are made, so the half-built card is not shown.
        root.SetActive(false);
        card.gameViewController = &screen;
    }

    // Holder must run before the faces and the offer row, because they are made under the holder
    // pointer that it sets. The returned references point to components in the scene and not into
    // the Builder, so they stay valid after it is destroyed.
    PropertyCards Build() {
        Backdrop();
        Holder();
        Summary();
        StreetDetails();
        CompanyDetails();
        OwnerAndOffer();
        InvestQuestion();
        MortgageQuestion();
        return {card, Bought()};
    }

private:
    // Made first, so it precedes the card body among the root's children. It is given no size
    // because Stretch fits it to the root.
    void Backdrop() {
        engine::SceneObject& dark = widgets.Make("Dark", root, {}, {});
        dark.GetComponent<engine::RectTransform>()->Stretch();
        card.tileDarkBackground = &dark.AddComponent<engine::Image>();
        card.tileDarkBackground->color = engine::Color(0, 0, 0, 0.5f);
    }

    // The body carries the animator and the panel inside it carries the visible parts, so an
    // animation of the body moves the whole card together. The backdrop stays outside it.
    void Holder() {
        engine::SceneObject& body = widgets.Make("Card body", root, kCardAt, kCard);
        card.tileDataHolder = &body;
        card.tileDataHolderAnim = &DialogAnimator::AddTo(body);
        holder = &widgets.Panel("Card", body, {}, kCard);
        card.tile_nameHolder = &parts.Band(*holder, kCard, kBand, palette::kCompanies);
        card.tileName = &parts.Text("Name", *holder, kNameAt, kName, kOnBand);
        card.bottomBanner =
            &parts.Picture("Bottom band", *holder, app::GamePictures::kPanel, kBottomBannerAt, kBottomBanner);
        card.coinsPanel = &widgets.Make("Coins", *holder, kCoinsAt, kCoins);
        card.tile_icon_border =
            &parts.Picture("Coins icon", *card.coinsPanel, app::GamePictures::kIconCoins, {}, kCoins);
        card.mapButton = &IconButton("Map", *holder, kMapAt, app::GamePictures::kIconBack, [popUp = &card] {
                              popUp->ShowMap();
                          }).GetObject();
        // Starts hidden. A showing that may be closed without a choice has to switch it on.
        card.closeButtonForAuction =
            &IconButton("Close", *holder, kCloseAt, app::GamePictures::kIconClose, [popUp = &card] {
                 popUp->CloseCard();
             }).GetObject();
        card.closeButtonForAuction->SetActive(false);
        // A child of the root and not of the body, so it can stay visible while the body is
        // hidden. It starts hidden itself.
        engine::Button& details = widgets.MainButton("Details_M", root, kTileDetailAt, kSmallButton);
        details.onClick.AddSceneListener([popUp = &card] { popUp->ShowTileDetails(); });
        card.tileDetailButton = &details.GetObject();
        card.tileDetailButton->SetActive(false);
    }

    // The three faces share one rectangle, so only one may be active at a time. The summary is
    // left active here and both detail faces start inactive.
    engine::SceneObject& Face(const std::string& name) { return widgets.Make(name, *holder, kFaceAt, kFace); }

    // Writes the new value text into the card's reference passed as the last argument. The label
    // needs no reference because only the value differs from tile to tile.
    void Row(engine::SceneObject& face, int row, const std::string& key, engine::Ref<engine::Text>& value) {
        widgets.Label(key, face, RowAt(row, kLabelX), kRowLabel, kRowName);
        value = &parts.Text(key + " value", face, RowAt(row, kValueX), kRowValue, kValue);
    }

    void Summary() {
        engine::SceneObject& face = Face("Summary");
        card.lessInfoData = &face;
        card.tileName_Big = &parts.Text("Big name", face, RowAt(0, 0), kRow, kBig);
        card.tileName_Big->color = palette::kInk;
        widgets.Label("Price", face, RowAt(1, 0), kRow, kBody);
        card.tile_BuyPrice_Big = &parts.Text("Big price", face, RowAt(2, 0), kRow, kBig);
        Row(face, 3, "Rent", card.tile_RentPrice);
        // Covers the same row as the rent texts. At a quarter opacity the texts remain readable
        // whichever of them is drawn on top.
        card.more_info_rent_holder = &parts.Picture("Rent band", face, app::GamePictures::kPanel, RowAt(3, 0), kRow);
        card.more_info_rent_holder->color.a = 0.25f;
        // Shares the value column of row 4 with the mortgage value made below, so its object is
        // switched off to keep the two texts from overlapping. The reference still gives the card
        // a text to write to.
        card.tile_BuyPrice = &parts.Text("Price value", face, RowAt(4, kValueX), kRowValue, kValue);
        card.tile_BuyPrice->GetObject().SetActive(false);
        Row(face, 4, "MortgageValue", card.tile_MortgagePrice);
        // Sits on the card panel and not on the face, so switching faces does not hide it. The
        // card has to switch it and the back button itself.
        engine::Button& more = widgets.SecondaryButton("Details_M", *holder, kMoreInfoAt, kSmallButton);
        card.moreInfo = &more;
    }

    void StreetDetails() {
        engine::SceneObject& face = Face("Street details");
        card.moreInfoData = &face;
        face.SetActive(false);
        // The rent table gets the same first row, step and value column as RowAt, so the house
        // price at row kHouseRows and the hotel price one row further continue its grid. A change
        // to the row constants moves both together.
        card.houses_Prices = RentTable::Build(parts, face, {kInner, kFirstRowY, kRowStep, kValueX, kRowValue});
        card.houseText_bck = &parts.Picture("House band", face, app::GamePictures::kPanel, RowAt(kHouseRows, 0), kRow);
        card.houseText = &widgets.Label("HousePrice", face, RowAt(kHouseRows, kLabelX), kRowLabel, kRowName);
        card.house_BuyPrice = &parts.Text("House price", face, RowAt(kHouseRows, kValueX), kRowValue, kValue);
        card.hotelText_bck =
            &parts.Picture("Hotel band", face, app::GamePictures::kPanel, RowAt(kHouseRows + 1, 0), kRow);
        card.hotelText = &widgets.Label("HotelPrice", face, RowAt(kHouseRows + 1, kLabelX), kRowLabel, kRowName);
        card.hotel_BuyPrice = &parts.Text("Hotel price", face, RowAt(kHouseRows + 1, kValueX), kRowValue, kValue);
        // The braced list holds copies of the references, but each still points to the image in
        // the scene, so the opacity set through it takes effect there.
        for (const engine::Ref<engine::Image>& band : {card.houseText_bck, card.hotelText_bck}) band->color.a = 0.25f;
        // Stands exactly where the details button does, so it starts hidden and the two must be
        // shown in turn.
        engine::Button& back = widgets.SecondaryButton("Back_M", *holder, kMoreInfoAt, kSmallButton);
        back.onClick.AddSceneListener([popUp = &card] { popUp->ShowLessTileDataInfo(false); });
        card.backToLessInfo = &back;
        back.GetObject().SetActive(false);
    }

    // Uses the same row grid as the summary, but with the name and price in rows 0 and 1, so rent
    // and mortgage value sit one row higher than they do there.
    void CompanyDetails() {
        engine::SceneObject& face = Face("Company details");
        card.transportInfoData = &face;
        face.SetActive(false);
        card.transportTileName = &parts.Text("Company name", face, RowAt(0, 0), kRow, kBig);
        card.transportPrice_Big = &parts.Text("Company price", face, RowAt(1, 0), kRow, kBig);
        Row(face, 2, "Rent", card.transportAmountToPay);
        Row(face, 3, "MortgageValue", card.transportMortgagePrice);
    }

    // The mortgaged strip lies at y -190 to -90, over the lower end of the faces. It starts
    // hidden, with its band and label as children, so one switch shows or hides all of it.
    void OwnerAndOffer() {
        engine::SceneObject& mortgaged = widgets.Make("Mortgaged", *holder, kMortgagedAt, kMortgaged);
        card.mortgageLayout = &mortgaged;
        card.img_mortgageBanner = &parts.Band(mortgaged, kMortgaged, kMortgaged.y, palette::kNegative);
        widgets.Label("Mortgaged", mortgaged, {}, kMortgaged, kOnBand);
        mortgaged.SetActive(false);
        // Mirrors the coins icon: 350 - (860 - 160) = -350 at the same height, so both icons are
        // equally far from the card's sides.
        card.img_buildBanner = &parts.Picture("Build banner", *holder, app::GamePictures::kIconHouse,
                                              kCoinsAt - Vector2{kCard.x - 160, 0}, kCoins);

        // Both owner buttons occupy the same spot, so at most one of them may be shown.
        card.mortgage = &widgets.MainButton("Mortgage_Action", *holder, kOwnerButtonAt, kWideButton);
        card.unmortgage = &widgets.MainButton("PayOffmortgage_Action", *holder, kOwnerButtonAt, kWideButton);

        engine::SceneObject& row = widgets.Make("Offer", *holder, kButtonsAt, {kInner, sizes::kButtonHeight});
        card.buttonsLayout = &row;
        // The distance between button centres is one width plus one gap. The outer buttons at
        // -step and step then end exactly at the row's edges.
        const float step = kOfferButton.x + kOfferGap;
        card.Buy = &widgets.MainButton("Buy_M", row, {-step, 0}, kOfferButton);
        card.Buy->onClick.AddSceneListener([popUp = &card] { popUp->BuyTile(); });
        card.auction = &widgets.SecondaryButton("Auction_M", row, {0, 0}, kOfferButton);
        card.invest = &widgets.SecondaryButton("Invest_M", row, {step, 0}, kOfferButton);
    }

    void InvestQuestion() {
        // Under its own root, so that hiding the question hides its shadow too.
        engine::SceneObject& question = widgets.Make("Invest question", root, kCardAt, kQuestion);
        card.investPopUp = &question;
        question.SetActive(false);
        // The question object is only a switch without a picture of its own. The panel inside it
        // is what the player sees.
        engine::SceneObject& panel = widgets.Panel("Invest", question, {}, kQuestion);
        card.tileName_Invest =
            &parts.Text("Question", panel, kQuestionTextAt, kQuestionText, {sizes::kHeading, palette::kInk});
        widgets.MainButton("Yes_M", panel, kQuestionYesAt, kWideButton).onClick.AddSceneListener([popUp = &card] {
            popUp->InvestInTile();
        });
        widgets.SecondaryButton("No_M", panel, kQuestionNoAt, kWideButton).onClick.AddSceneListener([popUp = &card] {
            popUp->CloseInvestPopUp();
        });
    }

    // Unlike the invest question this is a full dialog card with its own animator, which the card
    // component keeps so that it can play the panel in and out apart from its body.
    void MortgageQuestion() {
        DialogCard panel = parts.Card("Mortgage", root, kCardAt, kQuestion);
        card.MortgagePanel = &panel.root;
        card.mortgagePopupAnim = &panel.animator;
        parts.Band(panel.card, kQuestion, kBand, palette::kPrimary);
        card.mortgagePanelTitle = &parts.Text("Title", panel.card, kPanelTitleAt, kName, kOnBand);
        // Offsets from the invest question's positions put the tile name at y 170, the description
        // at 40 and the amount at -80. Moving the shared constants therefore moves the texts of
        // both panels.
        card.mortgageBuildingName =
            &parts.Text("Tile", panel.card, kQuestionTextAt + Vector2{0, 40}, kRow, {sizes::kHeading, palette::kInk});
        card.mortgageDescription =
            &parts.Text("Description", panel.card, kQuestionAmountAt + Vector2{0, 60}, {kInner, 160}, kBody);
        card.mortgageAmount = &parts.Text("Amount", panel.card, kQuestionAmountAt - Vector2{0, 60}, kRow, kBig);
        card.acceptMortagageBtn =
            &widgets.MainButton("Accept_M", panel.card, kQuestionNoAt + Vector2{0, 40}, kWideButton);
    }

    // Hangs under the canvas and not under the property card's root, so it can be shown after that
    // root has been hidden.
    BuyTilePopUp& Bought() {
        DialogCard bought = parts.Card("BuyTilePopUp", canvas, kCardAt, kBought);
        BuyTilePopUp& popUp = bought.root.AddComponent<BuyTilePopUp>();
        popUp.tileBanner = &parts.Band(bought.card, kBought, kBand, palette::kCompanies);
        popUp.congratulations = &widgets.Label("Congratulations", bought.card, kBoughtTitleAt, kName, kOnBand);
        popUp.tileName = &parts.Text("Name", bought.card, kBoughtNameAt, kRow, kBig);
        popUp.tilePrice = &parts.Text("Price", bought.card, kBoughtPriceAt, kRow, kBig);
        popUp.tileIconBoard = &parts.Picture("Icon", bought.card, app::GamePictures::kIconHouse, kBoughtIconAt, kCoins);
        popUp.continueButton = &widgets.MainButton("Continue_M", bought.card, kBoughtContinueAt, kWideButton);
        popUp.admin = &widgets.SecondaryButton("Administer_M", bought.card, kBoughtAdminAt, kWideButton);
        // Links the two cards, which lets the property card open this one after a purchase.
        card.buyTilePopUp = &popUp;
        return popUp;
    }

    // The object has the full touch size while the picture is a 56 by 56 child, so the area that
    // takes taps does not depend on the size of the icon.
    engine::Button& IconButton(const std::string& name, engine::SceneObject& parent, Vector2 at,
                               const app::Picture& icon, std::function<void()> press) {
        engine::SceneObject& object = widgets.Make(name, parent, at, {sizes::kTouchTarget, sizes::kTouchTarget});
        engine::Button& button = object.AddComponent<engine::Button>();
        button.targetGraphic = &object.AddComponent<engine::Image>();
        // Fully transparent: this image gives the button its area, and only the child icon is
        // visible.
        button.targetGraphic->color = engine::Color(0, 0, 0, 0);
        parts.pictures.AddTo(widgets.Make(name + " icon", object, {}, kCloseIcon), icon).color = palette::kOnPrimary;
        button.onClick.AddSceneListener(std::move(press));
        return button;
    }

    DialogParts& parts;
    app::WidgetFactory& widgets;
    engine::SceneObject& canvas;
    engine::SceneObject& root;
    TileDataPopUp& card;
    engine::SceneObject* holder = nullptr;
};

} // namespace

// The Builder is a temporary that lives until the end of this statement. Nothing kept by the scene
// may refer to it.
PropertyCards TileDataPopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    return Builder(canvas, parts, screen).Build();
}

} // namespace popups
