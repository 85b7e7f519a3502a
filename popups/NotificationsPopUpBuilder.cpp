/*
 * Builds the match notices dialog in one pass: a root object of the reference size gets the
 * NotificationsPopUp component, then one method per panel adds a card and fills it with bands,
 * labels, texts and buttons. Whatever has to be reached later is stored in the component's fields.
 * Add appends each panel to subPopUps, so the order of the calls in Build fixes every panel's
 * index. The builder itself is short-lived: the objects it makes stay under the canvas, and the
 * click handlers hold the component, not the builder.
 */
#include "popups/NotificationsPopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "app/WidgetFactory.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "popups/DialogAnimator.h"
#include "popups/SubPopUp.h"

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCentre{0, 40};
constexpr float kCardWidth = 780;
// Height of the coloured strip at the top of a card. The title positions below follow from it as
// half the card height less half the band: 980 / 2 - 150 / 2 = 415 for the card, 330 - 75 = 255
// for a notice, 390 - 75 = 315 for the winner. Change this or a card height and those numbers must
// change too.
constexpr float kBand = 150;
constexpr float kButtonWidth = 620;
constexpr Vector2 kButton{kButtonWidth, sizes::kButtonHeight};
constexpr Vector2 kWideText{kCardWidth - 2 * sizes::kMargin, 120};
// The dice total, alone on a small card.
constexpr Vector2 kDiceCard{400, 400};
constexpr int kDiceFont = 200;
// The heading box is 80 high and the number box 240 high, so they cover 90 to 170 and -150 to 90:
// they meet at 90 without overlapping.
constexpr Vector2 kDoublesHeadingAt{0, 130};
constexpr Vector2 kDiceNumberAt{0, -30};
// The turn banner near the top.
constexpr Vector2 kBannerAt{0, 560};
constexpr Vector2 kBanner{kCardWidth, 200};
constexpr Vector2 kBannerBorder{120, 120};
// The 120 wide border covers x from -350 to -230, 40 in from the left edge at -390. The name box,
// 560 wide around 70, starts at -210 and so clears it by 20.
constexpr Vector2 kBannerBorderAt{-290, 0};
constexpr Vector2 kBannerNameAt{70, 0};
constexpr Vector2 kBannerName{560, 100};
// The card.
constexpr Vector2 kCardCard{kCardWidth, 980};
constexpr Vector2 kCardTitleAt{0, 415};
constexpr Vector2 kCardInfoAt{0, 60};
// Has to hold the description and the price row stacked: 240 + 150 = 390 of the 440 units.
constexpr Vector2 kCardInfo{kCardWidth - 2 * sizes::kMargin, 440};
constexpr Vector2 kCardDescription{kCardWidth - 2 * sizes::kMargin, 240};
constexpr Vector2 kCardPriceRow{kCardWidth - 2 * sizes::kMargin, 150};
// The corner covers y from 355 to 475 and so lies inside the title band, which covers 340 to 490.
constexpr Vector2 kCardCornerAt{300, 415};
constexpr Vector2 kCardCorner{120, 120};
constexpr Vector2 kThumb{80, 80};
constexpr Vector2 kCardAcceptAt{0, -250};
constexpr Vector2 kCardDrawAt{0, -410};
// Jail, tax, the bank's auction and the trade result share one card size.
constexpr Vector2 kNoticeCard{kCardWidth, 660};
constexpr Vector2 kNoticeTitleAt{0, 255};
constexpr Vector2 kNoticeLineAt{0, 90};
constexpr Vector2 kNoticeSecondLineAt{0, -20};
constexpr Vector2 kNoticeAmountAt{0, -20};
constexpr Vector2 kNoticeButtonAt{0, -220};
// Bail: the question with its three buttons, or the paid notice.
constexpr Vector2 kBailCard{kCardWidth, 920};
// These bail positions are measured from the centre of the question or paid area, which sits half
// a band below the card's centre. The pay button at -60 is therefore at -60 - 75 = -135 on the
// card.
constexpr Vector2 kBailInfoAt{0, 230};
constexpr Vector2 kBailAmountAt{0, 90};
constexpr Vector2 kBailPayAt{0, -60};
constexpr Vector2 kBailCardAt{0, -210};
constexpr Vector2 kBailCancelAt{0, -360};
constexpr Vector2 kBailPaidAmountAt{0, 60};
constexpr Vector2 kBailPaidAcceptAt{0, -200};
// The auction winner.
constexpr Vector2 kWinnerCard{kCardWidth, 780};
constexpr Vector2 kWinnerTitleAt{0, 315};
constexpr Vector2 kWinnerNameAt{0, 160};
constexpr Vector2 kWinnerTileAt{0, 40};
constexpr Vector2 kWinnerTileFrame{kCardWidth - 2 * sizes::kMargin, 110};
constexpr Vector2 kWinnerAmountAt{0, -90};
constexpr Vector2 kWinnerAcceptAt{0, -270};
// The trade result: the two sides on one line, the result below.
constexpr Vector2 kTradeFromAt{-170, 120};
constexpr Vector2 kTradeToAt{170, 120};
constexpr Vector2 kTradeArrowAt{0, 120};
constexpr Vector2 kTradeName{300, 80};
constexpr Vector2 kTradeResultAt{0, -20};

constexpr app::Picture kThumbUp{"UI/IconThumbUp", palette::kOnPrimary};
constexpr app::Picture kThumbDown{"UI/IconThumbDown", palette::kOnPrimary};

constexpr app::LabelStyle kTitle{sizes::kHeading, palette::kOnPrimary};
constexpr app::LabelStyle kHeading{sizes::kHeading, palette::kInk};
constexpr app::LabelStyle kBody = app::WidgetFactory::kBody;
constexpr app::LabelStyle kAmount{sizes::kTitle, palette::kInk};
constexpr app::LabelStyle kNumber{kDiceFont, palette::kInk};

// One panel: its card, registered as the dialog's next nested panel.
struct PanelParts {
    DialogCard card;
    SubPopUp& panel;
};

class Builder {
public:
    // Each initializer uses the one before it: the root is made by widgets, and the component is
    // added to the root. This works because the members are declared in the same order.
    Builder(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen)
        : parts(parts), widgets(parts.widgets),
          root(widgets.Make("NotificationsPopUp", canvas, {}, {sizes::kReferenceWidth, sizes::kReferenceHeight})),
          notices(root.AddComponent<NotificationsPopUp>()) {
        notices.gameViewController = &screen;
    }

    // The calls must stay in NoticePanel order, because each one appends its panel to subPopUps.
    // Swapping two of them would compile and still show panels, but the wrong ones.
    NotificationsPopUp& Build() {
        Doubles();
        Card();
        Jailed();
        Dice();
        Tax();
        TurnBanner();
        MunicipalAuction();
        Bail();
        AuctionWinner();
        TradeResult();
        return notices;
    }

private:
    // Makes the card under the root and puts the SubPopUp on the card's outer object, not on the
    // inner face that receives the widgets. Call it once per panel and before adding content,
    // since the position in subPopUps is simply the number of earlier calls.
    PanelParts Add(const std::string& name, Vector2 at, Vector2 size) {
        DialogCard card = parts.Card(name, root, at, size);
        SubPopUp& panel = card.root.AddComponent<SubPopUp>();
        notices.subPopUps.emplace_back(&panel);
        return {card, panel};
    }

    // Makes a band with an empty text over it and returns the text, for a title that is only known
    // when the notice is shown. Panels with a fixed title use a label with its key instead.
    engine::Text& Title(engine::SceneObject& card, Vector2 size, engine::Color band, Vector2 at) {
        parts.Band(card, size, kBand, band);
        return parts.Text("Title", card, at, {size.x - 2 * sizes::kMargin, kBand}, kTitle);
    }

    void Doubles() {
        PanelParts doubles = Add("Doubles", kCentre, kDiceCard);
        widgets.Label("Doubles", doubles.card.card, kDoublesHeadingAt, {kDiceCard.x, 80}, kHeading);
        notices.dicesNumbers = &parts.Text("Total", doubles.card.card, kDiceNumberAt, {kDiceCard.x, 240}, kNumber);
    }

    // Same card size and place as the doubles panel, but without a heading, so the number gets the
    // whole card. The two totals are separate texts in separate fields, and filling one leaves the
    // other unchanged.
    void Dice() {
        PanelParts dice = Add("Dice", kCentre, kDiceCard);
        notices.normalDicesNumber = &parts.Text("Total", dice.card.card, {}, kDiceCard, kNumber);
    }

    // Fills one card that serves different contents: title, corner colour, thumb, description,
    // price row and both buttons are all kept in fields so that they can be changed for each
    // showing.
    void Card() {
        PanelParts card = Add("Card", kCentre, kCardCard);
        engine::SceneObject& face = card.card.card;
        notices.cardsAnim = &card.card.animator;
        notices.cardTitle = &Title(face, kCardCard, palette::kPrimary, kCardTitleAt);
        engine::SceneObject& corner = widgets.Make("Corner", face, kCardCornerAt, kCardCorner);
        notices.cardCornerColor = &parts.pictures.AddTo(corner, app::GamePictures::kPanel);
        // Both thumbs are drawn now at the size of the icon, so either can be put in the corner
        // later. The icon itself starts as the thumb up.
        notices.thumbUp = parts.pictures.Draw(kThumbUp, kThumb);
        notices.thumbDown = parts.pictures.Draw(kThumbDown, kThumb);
        notices.cardIconThumbs = &parts.Picture("Thumb", corner, kThumbUp, {}, kThumb);

        engine::SceneObject& info = widgets.Make("Info", face, kCardInfoAt, kCardInfo);
        // The group places the description and the price row from the top down, which is why both
        // are made at position zero. A position given to them here would not hold.
        engine::VerticalLayoutGroup& layout = info.AddComponent<engine::VerticalLayoutGroup>();
        layout.childAlignment = engine::TextAnchor::UpperCenter;
        notices.cardInfoLayout = &layout;
        notices.cardDescrption = &parts.Text("Description", info, {}, kCardDescription, kBody);
        // The row is one object holding two texts, so they can be handled together. Only the row
        // is placed by the group; inside it the texts sit by hand, the first over 10 to 70 and the
        // amount over -75 to 5, within the row's -75 to 75.
        engine::SceneObject& price = widgets.Make("Price", info, {}, kCardPriceRow);
        notices.cardPriceLayout = &price;
        notices.cardPayText = &parts.Text("Pay", price, {0, 40}, {kCardPriceRow.x, 60}, kBody);
        notices.cardPrice = &parts.Text("Amount", price, {0, -35}, {kCardPriceRow.x, 80}, kAmount);

        notices.cardAcceptButton = &widgets.MainButton("Accept_M", face, kCardAcceptAt, kButton);
        // The label belongs to the button made just above, so this has to follow that assignment.
        notices.acceptCardBtnText = &DialogParts::LabelOf(*notices.cardAcceptButton);
        notices.cardCardButton = &widgets.SecondaryButton("Card_M", face, kCardDrawAt, kButton);
    }

    void Jailed() {
        PanelParts jailed = Add("Jailed", kCentre, kNoticeCard);
        engine::SceneObject& face = jailed.card.card;
        parts.Band(face, kNoticeCard, kBand, palette::kNegative);
        widgets.Label("GoToJail", face, kNoticeTitleAt, {kWideText.x, kBand}, kTitle);
        notices.doubleDiceInfo = &widgets.Label("DoubleDiceJail", face, kNoticeLineAt, kWideText, kBody).GetObject();
        // Starts hidden, so the panel shows only the plain jail title until code turns this line
        // on.
        notices.doubleDiceInfo->SetActive(false);
        // No listener is added here. The button is only kept in a field, as are the other accept
        // buttons whose action is not a plain close.
        notices.eventButton = &widgets.MainButton("Accept_M", face, kNoticeButtonAt, kButton);
    }

    void Tax() {
        PanelParts tax = Add("Tax", kCentre, kNoticeCard);
        engine::SceneObject& face = tax.card.card;
        notices.taxPopupAnim = &tax.card.animator;
        parts.Band(face, kNoticeCard, kBand, palette::kPrimary);
        notices.taxTitle = &widgets.Label("Tax_Title", face, kNoticeTitleAt, {kWideText.x, kBand}, kTitle);
        notices.taxDescription = &parts.Text("Description", face, kNoticeLineAt, kWideText, kBody);
        // The caption and the amount are set around the shared amount position at -20: the caption
        // at -20 + 60 = 40, the amount at -20 - 30 = -50.
        notices.taxPayText = &parts.Text("Pay", face, {0, kNoticeAmountAt.y + 60}, {kWideText.x, 60}, kBody);
        notices.taxAmount = &parts.Text("Amount", face, {0, kNoticeAmountAt.y - 30}, {kWideText.x, 90}, kAmount);
        notices.taxAcceptButton = &widgets.MainButton("Accept_M", face, kNoticeButtonAt, kButton);
    }

    void TurnBanner() {
        PanelParts banner = Add("TurnBanner", kBannerAt, kBanner);
        engine::SceneObject& face = banner.card.card;
        notices.playerTurnAnim = &banner.card.animator;
        // The band is as high as the banner (200), so it covers the whole card and acts as its
        // background. The first seat's colour is only a starting value; the image is kept so that
        // it can be recoloured.
        notices.newPlayerBanner = &parts.Band(face, kBanner, kBanner.y, palette::kSeats[0]);
        engine::SceneObject& border = widgets.Make("Icon border", face, kBannerBorderAt, kBannerBorder);
        notices.playerTurnIconBorder = &parts.pictures.AddTo(border, app::GamePictures::kPanel);
        parts.Picture("Dice", border, app::GamePictures::kIconCoins, {}, {80, 80});
        notices.newPlayerName =
            &parts.Text("Name", face, kBannerNameAt, kBannerName, {sizes::kTitle, palette::kOnPrimary});
        // The whole banner is its button.
        engine::Button& button = face.AddComponent<engine::Button>();
        // Reads the band back from the field, so the band must have been stored before this line.
        button.targetGraphic = notices.newPlayerBanner.Get();
        // Captures the component by reference and not this builder: the builder is a temporary
        // that is gone before the first click, while the component lives on with the scene object.
        button.onClick.AddSceneListener([&notices = notices] { notices.CloseNewPlayerBanner(); });
        notices.playerBannerButton = &button;
    }

    void MunicipalAuction() {
        PanelParts auction = Add("MunicipalAuction", kCentre, kNoticeCard);
        engine::SceneObject& face = auction.card.card;
        parts.Band(face, kNoticeCard, kBand, palette::kPrimary);
        widgets.Label("MunicipalAuction", face, kNoticeTitleAt, {kWideText.x, kBand}, kTitle);
        widgets.Label("MunicipalAuction_Info", face, kNoticeLineAt, {kWideText.x, 200}, kBody);
        notices.auctionAcceptButton = &widgets.MainButton("Accept_M", face, kNoticeButtonAt, kButton);
    }

    // Puts two states on one card under a shared title: the question with its three buttons and
    // the paid notice. Each has its own object and animator, so one can be shown or animated
    // without the other.
    void Bail() {
        PanelParts bail = Add("Bail", kCentre, kBailCard);
        engine::SceneObject& face = bail.card.card;
        parts.Band(face, kBailCard, kBand, palette::kPrimary);
        widgets.Label("PayBail_M", face, {0, (kBailCard.y - kBand) / 2}, {kWideText.x, kBand}, kTitle);

        // The area fills the card below the band: 920 - 150 = 770 high and moved down by 75, it
        // reaches from 310 to -460, the card's lower edge.
        engine::SceneObject& question =
            widgets.Make("Question", face, {0, -kBand / 2}, {kBailCard.x, kBailCard.y - kBand});
        notices.bailInfoAnim = &DialogAnimator::AddTo(question);
        notices.jailInfoText = &parts.Text("Info", question, kBailInfoAt, {kWideText.x, 160}, kBody);
        notices.bailAmountText = &parts.Text("Amount", question, kBailAmountAt, {kWideText.x, 90}, kAmount);
        notices.payBailButton = &widgets.MainButton("PayBail_M", question, kBailPayAt, kButton);
        notices.useBailCardButton = &widgets.SecondaryButton("UseCard_M", question, kBailCardAt, kButton);
        notices.cancelPayBail = &widgets.SecondaryButton("Cancel_M", question, kBailCancelAt, kButton);
        // Cancel is the one bail button that gets its action here. Paying and using a card are
        // left to whoever holds the fields.
        notices.cancelPayBail->onClick.AddSceneListener([&notices = notices] { notices.CloseJailBailInfo(); });

        engine::SceneObject& paid = widgets.Make("Paid", face, {0, -kBand / 2}, {kBailCard.x, kBailCard.y - kBand});
        notices.bailPaidAnim = &DialogAnimator::AddTo(paid);
        notices.payedBailText = &parts.Text("Text", paid, kBailInfoAt, {kWideText.x, 160}, kHeading);
        notices.payedBailAmount = &parts.Text("Amount", paid, kBailPaidAmountAt, {kWideText.x, 90}, kAmount);
        notices.acceptBailButton = &widgets.MainButton("Accept_M", paid, kBailPaidAcceptAt, kButton);
        // Both states take up the same space, so only the question may start active; otherwise
        // their texts and buttons would lie on top of each other.
        paid.SetActive(false);
    }

    // Keeps the band and the tile frame as images besides the texts, so that their colours can be
    // changed for each result. From top to bottom the name covers 115 to 205, the tile -15 to 95
    // and the amount -135 to -45, so none of them touch.
    void AuctionWinner() {
        PanelParts winner = Add("AuctionWinner", kCentre, kWinnerCard);
        engine::SceneObject& face = winner.card.card;
        notices.auctionWinner = &winner.card.animator;
        notices.topHolder = &parts.Band(face, kWinnerCard, kBand, palette::kCompanies);
        widgets.Label("Winner", face, kWinnerTitleAt, {kWideText.x, kBand}, kTitle);
        notices.auctionWinnerName =
            &parts.Text("Name", face, kWinnerNameAt, {kWideText.x, 90}, {sizes::kTitle, palette::kInk});
        engine::SceneObject& frame = widgets.Make("Tile", face, kWinnerTileAt, kWinnerTileFrame);
        notices.iconBorder = &parts.pictures.AddTo(frame, app::GamePictures::kPanel);
        notices.buildingAcquiredName =
            &parts.Text("Tile name", frame, {}, kWinnerTileFrame, {sizes::kHeading, palette::kInk});
        notices.auctionEndedAmount = &parts.Text("Amount", face, kWinnerAmountAt, {kWideText.x, 90}, kAmount);
        notices.auctionWinnerAcceptButton = &widgets.MainButton("Accept_M", face, kWinnerAcceptAt, kButton);
    }

    // The two names and the result are left empty for later. The arrow is written at once and not
    // kept, because it is the same for every trade.
    void TradeResult() {
        PanelParts trade = Add("TradeResult", kCentre, kNoticeCard);
        engine::SceneObject& face = trade.card.card;
        parts.Band(face, kNoticeCard, kBand, palette::kPrimary);
        widgets.Label("Trade_M", face, kNoticeTitleAt, {kWideText.x, kBand}, kTitle);
        notices.fromPlayerResult = &parts.Text("From", face, kTradeFromAt, kTradeName, kHeading);
        parts.Text("Arrow", face, kTradeArrowAt, {60, 80}, kHeading).SetText("→");
        notices.toPlayerResult = &parts.Text("To", face, kTradeToAt, kTradeName, kHeading);
        notices.resultText = &parts.Text("Result", face, kTradeResultAt, {kWideText.x, 90}, kAmount);
        engine::Button& accept = widgets.MainButton("Accept_M", face, kNoticeButtonAt, kButton);
        // Closing is all this button does, so it is wired here and needs no field.
        accept.onClick.AddSceneListener([&notices = notices] { notices.CloseTradeResult(); });
    }

    // Keep this order: members are initialized in the order of declaration, and root needs widgets
    // just as notices needs root.
    DialogParts& parts;
    app::WidgetFactory& widgets;
    engine::SceneObject& root;
    NotificationsPopUp& notices;
};

} // namespace

NotificationsPopUp& NotificationsPopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts,
                                                     MatchScreen& screen) {
    // The builder ends with this statement. The returned reference stays valid because the
    // component belongs to the root object under the canvas.
    return Builder(canvas, parts, screen).Build();
}

} // namespace popups
