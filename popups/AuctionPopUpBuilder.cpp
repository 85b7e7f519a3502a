/*
 * Builds the auction dialog's object tree and fills the refs of an AuctionPopUp component, which
 * drives the widgets afterwards. A short-lived Builder makes the root and the component, then adds
 * the backdrop, the card, and finally the bid panel and the notice as siblings of the card under
 * the root. The card has to be made before the map, chips and buttons, because all of them are
 * parented to it. Positions come from the constants at the top and count from the parent's centre,
 * with y upwards.
 */
#include "popups/AuctionPopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "app/WidgetFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "popups/DialogAnimator.h"
#include "popups/MiniBoardRing.h"
#include "popups/SubPopUp.h"

#include <string>

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCard{960, 1560};
constexpr Vector2 kCardAt{0, 40};
constexpr float kBand = 150;
constexpr float kInner = kCard.x - 2 * sizes::kMargin;
// Puts the band flush with the card's top edge: (1560 - 150) / 2 = 705, so it spans 630 to 780,
// and 780 is half the card's height.
constexpr Vector2 kNameAt{0, (kCard.y - kBand) / 2};
constexpr Vector2 kName{kInner, kBand};
constexpr Vector2 kPriceAt{0, 560};
// Half the inner width, so a label centred at -kInner / 4 and its value at kInner / 4 fill the two
// halves of a row without overlapping.
constexpr Vector2 kRowText{kInner / 2, 80};
// The mini-map: a ring of 11 squares a side around the tile's icon.
constexpr float kSquare = 48;
// Eleven squares of 48 make a ring 528 wide, which around y 220 reaches from -44 to 484. That
// keeps it clear of the price row, whose lower edge is at 520, and of the best-bid row, whose
// upper edge is at -105. Check both again when changing kSquare or moving the map.
constexpr Vector2 kMapAt{0, 220};
constexpr Vector2 kIconAt = kMapAt;
constexpr Vector2 kIcon{160, 160};
constexpr Vector2 kBestAt{0, -160};
constexpr Vector2 kBest{kInner, 110};
constexpr float kChipsY = -360;
constexpr Vector2 kChip{205, 200};
// Chips are 205 wide, so this step leaves 13 between neighbours, and four of them reach 429.5 to
// either side, inside the card's half width of 480.
constexpr float kChipStep = 218;
constexpr Vector2 kChipNameAt{0, 40}, kChipCashAt{0, -30}, kChipText{190, 60};
constexpr Vector2 kMarkerAt{0, -kChip.y / 2 + 14}, kMarker{120, 16};
// The icon stands on the chip's upper edge, from -260 to -220 on the card, just under the best-bid
// row, which ends at -215.
constexpr Vector2 kTopIconAt{0, kChip.y / 2 + 20}, kTopIcon{40, 40};
constexpr float kButtonsY = -620;
constexpr float kGap = 20;
// Three buttons and two gaps add up to exactly kInner; Buttons() relies on this when it offsets
// the outer two by one width plus one gap.
constexpr Vector2 kButton{(kInner - 2 * kGap) / 3, sizes::kButtonHeight};
// The bid panel and the bid notice.
constexpr Vector2 kPanel{860, 860};
constexpr Vector2 kPanelTitleAt{0, 320}, kPanelBestAt{0, 200}, kPanelAmountAt{0, 40};
constexpr Vector2 kHintAt{0, -70};
constexpr Vector2 kConfirmAt{0, -200}, kCancelAt{0, -340};
constexpr Vector2 kWide{kPanel.x - 2 * sizes::kMargin, sizes::kButtonHeight};
constexpr Vector2 kNotice{860, 640};
// On the root the notice spans -120 to 520, while the chips begin at -220 (card offset 40
// included), so the bidders stay visible below it.
constexpr Vector2 kNoticeAt{0, 200};
constexpr Vector2 kWhoAt{0, 220}, kOfferTextAt{0, 130}, kAmountAt{0, 40}, kNextLabelAt{0, -50}, kNextAt{0, -120};
constexpr Vector2 kAcceptAt{0, -240};
constexpr int kSeats = 4;
// A ring with 11 squares a side has 4 * 10 = 40 squares, since each corner belongs to two sides.
constexpr int kBoardTiles = 40;

constexpr app::LabelStyle kOnBand{sizes::kTitle, palette::kOnPrimary};
constexpr app::LabelStyle kBody = app::WidgetFactory::kBody;
constexpr app::LabelStyle kBig{sizes::kTitle, palette::kInk};
constexpr app::LabelStyle kChipStyle{sizes::kSmall, palette::kOnPrimary};
constexpr app::LabelStyle kHint{sizes::kBody, palette::kNegative};

Vector2 SquareAt(int position) { return MiniBoardRing::SquareAt(position, kMapAt, kSquare); }

class Builder {
public:
    // Members are initialised in the order they are declared at the end of the class. The root is
    // made through widgets and the component is added to the root, so that order must stay.
    Builder(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen)
        : parts(parts), widgets(parts.widgets),
          root(widgets.Make("AuctionPopUp", canvas, {}, {sizes::kReferenceWidth, sizes::kReferenceHeight})),
          popUp(root.AddComponent<AuctionPopUp>()) {
        root.SetActive(false);
        popUp.gameViewController = &screen;
    }

    AuctionPopUp& Build() {
        parts.Backdrop(root);
        Board();
        MiniMap();
        Chips();
        Buttons();
        BidPanel();
        Notice();
        return popUp;
    }

private:
    void Board() {
        card = &widgets.Panel("Board", root, kCardAt, kCard);
        DialogAnimator::AddTo(*card);
        popUp.nameHolderImage = &parts.Band(*card, kCard, kBand, palette::kCompanies);
        popUp.tileName = &parts.Text("Name", *card, kNameAt, kName, kOnBand);
        widgets.Label("Price", *card, {-kInner / 4, kPriceAt.y}, kRowText, kBody);
        popUp.tilePrice = &parts.Text("Price value", *card, {kInner / 4, kPriceAt.y}, kRowText, kBig);
        // Both refs point at the same Text, so writing through either one changes the single
        // figure on the card.
        popUp.originalPrice = popUp.tilePrice;
        popUp.iconBorder = &parts.Picture("Icon", *card, app::GamePictures::kIconCoins, kIconAt, kIcon);
        popUp.bestBidHolder = &parts.Picture("Best", *card, app::GamePictures::kPanel, kBestAt, kBest);
        popUp.bestBidHolder->color = palette::kPanelBorder;
        widgets.Label("BestBid", *card, {kBestAt.x - kInner / 4, kBestAt.y}, kRowText, kBody);
        popUp.bestBid = &parts.Text("Best value", *card, {kBestAt.x + kInner / 4, kBestAt.y}, kRowText, kBig);
    }

    // tokenHolders and ownedTokens gain one entry per position in ascending order, so the board
    // position is the index into both. Skipping a square here would shift every later one.
    void MiniMap() {
        for (int position = 0; position < kBoardTiles; ++position) {
            const std::string name = "Square " + std::to_string(position);
            // The ring reads as a board with every square drawn, owned or not.
            parts.Picture(name + " base", *card, app::GamePictures::kPanel, SquareAt(position),
                          {kSquare - 4, kSquare - 4})
                .color = palette::kPanelBorder;
            engine::Image& frame =
                parts.Picture(name, *card, app::GamePictures::kPanel, SquareAt(position), {kSquare - 4, kSquare - 4});
            frame.color = palette::kHighlight;
            popUp.tokenHolders.push_back(&frame.GetObject());
            // The token is a child of the frame, so hiding the frame hides both. It measures 40
            // against the frame's 44, which leaves a highlight rim of 2 on each side.
            popUp.ownedTokens.push_back(&parts.Picture(name + " token", frame.GetObject(), app::GamePictures::kPanel,
                                                       {}, {kSquare - 8, kSquare - 8}));
            frame.GetObject().SetActive(false);
        }
    }

    // All four chips are built and hidden, however many bidders an auction will have. The per-seat
    // lists are filled in the same pass, so one index means the same chip in each of them.
    void Chips() {
        for (int seat = 0; seat < kSeats; ++seat) {
            const std::string name = "Bidder " + std::to_string(seat + 1);
            // Centres the row: seats 0 to 3 give the factors -1.5, -0.5, 0.5 and 1.5, hence x of
            // -327, -109, 109 and 327. The divisor must stay a float, as 3 / 2 in integers is 1
            // and would push the row 109 to the right.
            const Vector2 at{(seat - (kSeats - 1) / 2.0f) * kChipStep, kChipsY};
            engine::Image& chip = parts.Picture(name, *card, app::GamePictures::kPanel, at, kChip);
            DialogAnimator::AddTo(chip.GetObject());
            engine::SceneObject& object = chip.GetObject();
            popUp.players.push_back(&chip);
            popUp.playersName.push_back(&parts.Text("Name", object, kChipNameAt, kChipText, kChipStyle));
            popUp.playersOfferCash.push_back(&parts.Text("Cash", object, kChipCashAt, kChipText, kChipStyle));
            engine::Image& marker = parts.Picture("Turn", object, app::GamePictures::kPanel, kMarkerAt, kMarker);
            marker.color = palette::kOnPrimary;
            engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
            toggle.graphic = &marker;
            // The toggle only displays whose turn it is; a tap must not switch the marker.
            toggle.SetInteractable(false);
            popUp.playersTurnToggle.push_back(&toggle);
            engine::Image& top = parts.Picture("Top", object, app::GamePictures::kIconCoins, kTopIconAt, kTopIcon);
            top.SetEnabled(seat == 0);
            popUp.topPlayerIcon.push_back(&top);
            object.SetActive(false);
        }
    }

    engine::Button& Button(bool main, const std::string& key, engine::SceneObject& parent, Vector2 at, Vector2 size,
                           std::function<void()> press) {
        engine::Button& button =
            main ? widgets.MainButton(key, parent, at, size) : widgets.SecondaryButton(key, parent, at, size);
        button.onClick.AddSceneListener(std::move(press));
        return button;
    }

    void Buttons() {
        // Handlers copy this pointer instead of capturing the Builder, which is a temporary and
        // gone by the time a button can be pressed.
        AuctionPopUp* dialog = &popUp;
        popUp.offerButton = &Button(true, "Bid_M", *card, {-kButton.x - kGap, kButtonsY}, kButton,
                                    [dialog] { dialog->OpenBidPanel(); });
        Button(false, "Pass_M", *card, {0, kButtonsY}, kButton, [dialog] { dialog->Pass(); });
        Button(false, "Withdraw_M", *card, {kButton.x + kGap, kButtonsY}, kButton, [dialog] { dialog->Forfeit(); });
    }

    void BidPanel() {
        AuctionPopUp* dialog = &popUp;
        engine::SceneObject& holder = widgets.Make("BidPanel", root, {}, kPanel);
        engine::SceneObject& panel = widgets.Panel("Panel", holder, {}, kPanel);
        // Animator and active flag belong to the holder, not to the panel inside it, so the whole
        // content comes and goes together.
        popUp.bidPopuAnim = &DialogAnimator::AddTo(holder);
        popUp.subPopUps.push_back(&holder.AddComponent<SubPopUp>());
        popUp.bidPanel = &holder;
        widgets.Label("Bid_M", panel, kPanelTitleAt, {kWide.x, 100}, app::WidgetFactory::kHeading);
        popUp.currentBestOffer = &parts.AmountField("Best", panel, kPanelBestAt);
        // The best offer borrows the look of an amount field but is display only; the bidder types
        // into newOfferAmount below it.
        popUp.currentBestOffer->SetInteractable(false);
        popUp.newOfferAmount = &parts.AmountField("Amount", panel, kPanelAmountAt);
        popUp.makeBetterOffer = &widgets.Label("MakeBetterOffer", panel, kHintAt, {kWide.x, 100}, kHint).GetObject();
        popUp.makeBetterOffer->SetActive(false);
        Button(true, "Bid_M", panel, kConfirmAt, kWide, [dialog] { dialog->Bid(); });
        Button(false, "Cancel_M", panel, kCancelAt, kWide, [dialog] { dialog->CloseBidPanel(); });
        holder.SetActive(false);
    }

    void Notice() {
        AuctionPopUp* dialog = &popUp;
        engine::SceneObject& holder = widgets.Make("BidNotice", root, kNoticeAt, kNotice);
        engine::SceneObject& notice = widgets.Panel("Panel", holder, {}, kNotice);
        popUp.auctionNotificationPopuAnim = &DialogAnimator::AddTo(holder);
        popUp.auctionNotification = &holder;
        const Vector2 row{kWide.x, 90};
        popUp.whoMadeOffer = &parts.Text("Who", notice, kWhoAt, row, kBig);
        popUp.offerText = &widgets.Label("BidMade", notice, kOfferTextAt, row, kBody);
        popUp.offerMadeAmount = &parts.Text("Amount", notice, kAmountAt, row, kBig);
        widgets.Label("NextBidder", notice, kNextLabelAt, row, kBody);
        popUp.nextTurnOfferter = &parts.Text("Next", notice, kNextAt, row, kBig);
        popUp.popUpAcceptButton =
            &Button(true, "Accept_M", notice, kAcceptAt, kWide, [dialog] { dialog->CloseAuctionNotification(); });
        holder.SetActive(false);
    }

    DialogParts& parts;
    app::WidgetFactory& widgets;
    engine::SceneObject& root;
    AuctionPopUp& popUp;
    engine::SceneObject* card = nullptr;
};

} // namespace

// The returned component lives on the root object under the canvas, so the reference is valid only
// as long as that object is.
AuctionPopUp& AuctionPopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    return Builder(canvas, parts, screen).Build();
}

} // namespace popups
