/*
 * Assembles the trade dialog once, as a hidden tree of objects, and stores a reference to each
 * part the dialog later fills, shows or binds. The card comes first and carries the two sides, the
 * mini-board, the centre panels, the buttons and the partner list; the cash panel, the
 * counter-offer question and the tile details hang from the root beside it. Positions are offsets
 * from the parent's centre with y upwards, derived from one another so that a changed size moves
 * its neighbours. Only the cash panel's buttons are bound here; the dialog binds the others as its
 * stages change.
 */
#include "popups/TradePopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "app/WidgetFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "popups/DialogAnimator.h"
#include "popups/MiniBoardRing.h"
#include "popups/SubPopUp.h"
#include "popups/TradeChipTemplates.h"
#include "popups/TradeTileDataPopUpBuilder.h"

#include <string>

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCard{1000, 1780};
constexpr float kBand = 130;
// The band lies flush with the card's top edge: (1780 - 130) / 2 = 825, and 825 + 65 = 890, half
// the card's height.
constexpr Vector2 kTitleAt{0, (kCard.y - kBand) / 2};
constexpr Vector2 kCrossAt{kCard.x / 2 - 75, kTitleAt.y};
constexpr Vector2 kCross{110, 110};
constexpr float kColumn = 245; // the sides' centres, left and right
// Centred 245 from the middle and 460 wide, a side spans 15 to 475, leaving 30 between the two and
// 25 to the card's edge.
constexpr Vector2 kSide{460, 130};
// Spans 625 to 755, just under the band, which ends at 760.
constexpr float kSideY = 690;
constexpr Vector2 kSideNameAt{0, 24}, kSideCashAt{0, -36}, kSideText{430, 60};
// Measured from the card's centre like kSideY; Side() subtracts kSideY because the button is a
// child of the side's panel.
constexpr float kCashButtonY = 560;
constexpr Vector2 kCashButton{kSide.x, 110};
// The mini-board: a ring of 11 squares a side.
constexpr float kSquare = 70;
// Eleven squares of 70 make 770, so the ring covers y from -305 to 465, between the cash buttons,
// which end at 505, and the chip rows.
constexpr Vector2 kMapAt{0, 80};
constexpr Vector2 kToken{kSquare - 12, kSquare - 12};
constexpr Vector2 kCheckBox = TradeChipTemplates::kCheckMark;
// 35 - 17 + 3 = 21 on both axes: the box sits in the square's upper right corner and sticks out 3
// units beyond its edges.
constexpr Vector2 kCheckBoxAt{kSquare / 2 - kCheckBox.x / 2 + 3, kSquare / 2 - kCheckBox.y / 2 + 3};
// Must fit the hole in the ring, 9 x 70 = 630 units each way, as must kMessage, which takes the
// same place.
constexpr Vector2 kCentre{560, 360};
constexpr float kCentreBand = 90;
constexpr Vector2 kCentreIconAt{-190, -40}, kCentreIcon{100, 100};
constexpr Vector2 kCentreNameAt{0, kCentre.y / 2 - kCentreBand / 2}, kCentreName{520, kCentreBand};
constexpr Vector2 kDetailsAt{60, -60}, kDetails{320, 110};
constexpr Vector2 kMessage{600, 420};
constexpr Vector2 kFromAt{0, 130}, kOffersAt{0, 50}, kToAt{0, -30}, kStaleAt{0, -130}, kMessageRow{560, 80};
// The chip rows under the board.
constexpr float kRowsTop = -330;
// Six chips 60 high with five gaps of 8 fill the 400 exactly: 360 + 40. Rows start at -330 and end
// at -730.
constexpr Vector2 kRows{kSide.x, 400};
constexpr float kChipSpacing = 8;
constexpr float kButtonsY = -800;
constexpr Vector2 kButton{kSide.x, sizes::kButtonHeight};
// The partner list, and the veil over the board behind it (from the band
// down to the buttons).
constexpr Vector2 kVeil{kCard.x, kCard.y - kBand - kButton.y - 40 - (kCard.y / 2 + kButtonsY - kButton.y / 2)};
// Hangs the veil from the band's lower edge at 760. Its height comes to 1520 less half a button's
// height, which ends it 40 above the buttons' top edge.
constexpr Vector2 kVeilAt{0, kCard.y / 2 - kBand - kVeil.y / 2};
// Sized for the three partners a trade may have, the entries centred in it.
constexpr Vector2 kEntry{720, 170};
constexpr int kMostPartners = 3;
// Three entries and the two gaps between them: 510 plus twice the spacing.
constexpr Vector2 kEntries{kEntry.x, kMostPartners * kEntry.y + (kMostPartners - 1) * sizes::kSpacing};
constexpr float kPartnersTitle = 100;
// Adds up from top to bottom: margin, title, spacing, entries, margin. The two positions below
// walk the same stack, so a new row must enter both the sum and the walk.
constexpr Vector2 kPartners{860, 2 * sizes::kMargin + kPartnersTitle + sizes::kSpacing + kEntries.y};
constexpr Vector2 kPartnersAt{0, 120};
constexpr Vector2 kPartnersTitleAt{0, kPartners.y / 2 - sizes::kMargin - kPartnersTitle / 2};
constexpr Vector2 kEntriesAt{0, kPartnersTitleAt.y - kPartnersTitle / 2 - sizes::kSpacing - kEntries.y / 2};
constexpr Vector2 kEntryNameAt{0, 30}, kEntryCashAt{0, -40}, kEntryText{680, 64};
// One entry per seat, one more than kMostPartners, because the dialog indexes entries by seat and
// leaves the offering player's own hidden.
constexpr int kSeats = 4;
// Matches the ring: four sides of 11 squares share four corners, 44 - 4 = 40.
constexpr int kBoardTiles = 40;
// The cash panel and the counter-offer question.
constexpr Vector2 kPanel{860, 760};
constexpr Vector2 kPanelTitleAt{0, 290}, kAmountAt{0, 140};
constexpr Vector2 kRefusalAt{0, 20}, kConfirmAt{0, -140}, kCancelAt{0, -290};
// Also used in the question panel, which has the same width of 860.
constexpr Vector2 kWide{kPanel.x - 2 * sizes::kMargin, sizes::kButtonHeight};
constexpr Vector2 kQuestion{860, 560};
constexpr Vector2 kQuestionAt{0, 130}, kYesAt{0, -50}, kNoAt{0, -200};

constexpr app::LabelStyle kOnBand{sizes::kHeading, palette::kOnPrimary};
constexpr app::LabelStyle kOnBandSmall{sizes::kSmall, palette::kOnPrimary};
constexpr app::LabelStyle kBody = app::WidgetFactory::kBody;
constexpr app::LabelStyle kBig{sizes::kHeading, palette::kInk};
// On a seat's colour, as on the match screen's seat panels.
constexpr app::LabelStyle kOnSeatSmall{sizes::kSmall, palette::kInk};
constexpr app::LabelStyle kHint{sizes::kBody, palette::kNegative};

Vector2 SquareAt(int position) { return MiniBoardRing::SquareAt(position, kMapAt, kSquare); }

class Builder {
public:
    // The root is hidden as soon as it has its component, so the dialog counts as closed until it
    // is opened.
    Builder(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen)
        : parts(parts), widgets(parts.widgets),
          root(widgets.Make("TradePopUp", canvas, {}, {sizes::kReferenceWidth, sizes::kReferenceHeight})),
          popUp(root.AddComponent<TradePopUp>()) {
        root.SetActive(false);
        popUp.gameViewController = &screen;
        // Templates, not parts of the tree: the dialog makes chips and marks from them while it
        // runs.
        popUp.offerElement_Prefab = TradeChipTemplates::OfferChip(parts.pictures);
        popUp.checkBox = TradeChipTemplates::CheckMark(parts.pictures);
    }

    // Card() must come before everything that is parented to the card, since the pointer is null
    // until then.
    TradePopUp& Build() {
        parts.Backdrop(root);
        Card();
        Side(popUp.fromPlayerView, -kColumn, "From");
        Side(popUp.toPlayerView, kColumn, "To");
        MiniBoard();
        Centre();
        Message();
        Buttons();
        Partners();
        CashPanel();
        Question();
        popUp.tradeTileDataPopUp = &TradeTileDataPopUpBuilder::Build(root, parts);
        // Needs CashPanel() to have run, as the component is looked up on its holder. These are
        // the nested panels the base class closes; the counter-offer question is not among them,
        // so the dialog's Close hides it itself.
        popUp.subPopUps = {popUp.bidPanel->GetComponent<SubPopUp>(), popUp.tradeTileDataPopUp.Get()};
        return popUp;
    }

private:
    // A card with its shadow under one holder, which shows and hides both;
    // the card is the holder's second child.
    engine::SceneObject& Held(const std::string& name, engine::SceneObject& parent, Vector2 at, Vector2 size) {
        // Callers put their content into GetChild(1), the card, and keep the holder as the object
        // to show and hide.
        engine::SceneObject& holder = widgets.Make(name, parent, at, size);
        widgets.Panel("Panel", holder, {}, size);
        holder.SetActive(false);
        return holder;
    }

    engine::Button& Press(engine::Button& button, std::function<void()> press) {
        button.onClick.AddSceneListener(std::move(press));
        return button;
    }

    void Card() {
        card = &widgets.Panel("Card", root, {}, kCard);
        DialogAnimator::AddTo(*card);
        parts.Band(*card, kCard, kBand, palette::kPrimary);
        widgets.Label("Trade_M", *card, kTitleAt, {kCard.x - 2 * kCross.x, kBand}, kOnBand);
        engine::SceneObject& cross = widgets.Make("Cross", *card, kCrossAt, kCross);
        engine::Image& icon = parts.pictures.AddTo(cross, app::GamePictures::kIconClose);
        popUp.crossButton = &cross.AddComponent<engine::Button>();
        popUp.crossButton->targetGraphic = &icon;
    }

    // Fills one view, so both columns share the same code and differ in x and in object names.
    void Side(TradePopUp::SideView& view, float x, const std::string& name) {
        engine::SceneObject& data = widgets.Make(name + " data", *card, {x, kSideY}, kSide);
        view.dataLayout = &data;
        view.banner = &parts.Picture("Banner", data, app::GamePictures::kPanel, {}, kSide);
        view.name = &parts.Text("Name", data, kSideNameAt, kSideText, kOnBand);
        view.cashText = &parts.Text("Cash", data, kSideCashAt, kSideText, kOnBandSmall);
        engine::Button& cash = widgets.SecondaryButton("AddCash_M", data, {0, kCashButtonY - kSideY}, kCashButton);
        view.cashButton = &cash;
        // The label is kept apart from the button because SetSideData tints it with the player's
        // colour.
        view.plusCashText = &DialogParts::LabelOf(cash);
        // A child of the card, not of the side's panel, so it is shown and hidden separately. Its
        // centre lies half its height below kRowsTop, which puts its upper edge there.
        engine::SceneObject& rows = widgets.Make(name + " offer", *card, {x, kRowsTop - kRows.y / 2}, kRows);
        engine::VerticalLayoutGroup& column = rows.AddComponent<engine::VerticalLayoutGroup>();
        column.spacing = kChipSpacing;
        // Chips stack downwards from the top edge, so the first stays in place as more are added.
        column.childAlignment = engine::TextAnchor::UpperCenter;
        view.offerLayout = &rows;
    }

    void MiniBoard() {
        // The three lists are filled in step, so one index, the board position, finds the holder,
        // token and check box of a square.
        for (int position = 0; position < kBoardTiles; ++position) {
            const std::string name = "Square " + std::to_string(position);
            const Vector2 at = SquareAt(position);
            // Parented to the card rather than to the holder, so the empty square stays visible
            // while its holder is hidden and the ring remains whole.
            parts.Picture(name + " base", *card, app::GamePictures::kPanel, at, {kSquare - 4, kSquare - 4}).color =
                palette::kPanelBorder;
            engine::SceneObject& holder = widgets.Make(name, *card, at, {kSquare, kSquare});
            popUp.tokenHolders.push_back(&holder);
            engine::SceneObject& token = widgets.Make("Token", holder, {}, kToken);
            engine::Image& face = parts.pictures.AddTo(token, app::GamePictures::kPanel);
            engine::Button& tokenButton = token.AddComponent<engine::Button>();
            tokenButton.targetGraphic = &face;
            popUp.ownedTokens.push_back(&tokenButton);
            // Made without a mark; the dialog adds one as the box's first child, so nothing else
            // may be put in here before it.
            engine::SceneObject& box = widgets.Make("Check box", holder, kCheckBoxAt, kCheckBox);
            engine::Image& boxFace = parts.pictures.AddTo(box, app::GamePictures::kPanel);
            engine::Button& boxButton = box.AddComponent<engine::Button>();
            boxButton.targetGraphic = &boxFace;
            popUp.btn_tileCheckBox.push_back(&boxButton);
            // Hidden until the dialog has a tile to show there.
            holder.SetActive(false);
        }
    }

    void Centre() {
        engine::SceneObject& holder = Held("Centre", *card, kMapAt, kCentre);
        engine::SceneObject& centre = holder.GetChild(1);
        popUp.centerImageBoard = &holder;
        popUp.tileTopHolder = &parts.Band(centre, kCentre, kCentreBand, palette::kCompanies);
        // One band serves as both, so a tint on either changes the same picture.
        popUp.nameHolderImage = popUp.tileTopHolder;
        popUp.tileName = &parts.Text("Name", centre, kCentreNameAt, kCentreName, kOnBandSmall);
        popUp.iconBoard = &parts.Picture("Icon", centre, app::GamePictures::kIconHouse, kCentreIconAt, kCentreIcon);
        popUp.more_detailsbtn = &widgets.MainButton("Details_M", centre, kDetailsAt, kDetails);
    }

    void Message() {
        // Shares its place with the centre panel, which is why the dialog hides that one when it
        // writes a message.
        engine::SceneObject& holder = Held("Message", *card, kMapAt, kMessage);
        engine::SceneObject& message = holder.GetChild(1);
        popUp.messagePopUp = &holder;
        popUp.fromPlayerOffered = &parts.Text("From", message, kFromAt, kMessageRow, kBig);
        widgets.Label("OffersTrade", message, kOffersAt, kMessageRow, kBody);
        popUp.toPlayerGetOffered = &parts.Text("To", message, kToAt, kMessageRow, kBig);
        popUp.offerNoLongerValid =
            &widgets.Label("OfferNoLongerValid", message, kStaleAt, {kMessageRow.x, 110}, kHint).GetObject();
        // Hidden on its own, so opening the message panel does not bring it up; the dialog shows
        // it when an accepted offer no longer holds.
        popUp.offerNoLongerValid->SetActive(false);
    }

    void Buttons() {
        engine::Button& offer = widgets.MainButton("Offer", *card, {-kColumn, kButtonsY}, kButton);
        popUp.offerButton = &offer;
        // The labels are kept because the same two buttons later read as accept and refuse.
        popUp.offerText = &DialogParts::LabelOf(offer);
        engine::Button& cancel = widgets.SecondaryButton("Cancel_M", *card, {kColumn, kButtonsY}, kButton);
        popUp.cancelButton = &cancel;
        popUp.cancelText = &DialogParts::LabelOf(cancel);
    }

    void Partners() {
        engine::SceneObject& veil = widgets.Make("Veil", *card, kVeilAt, kVeil);
        // A plain fill without a picture, which covers the board and chip rows while a partner is
        // being chosen.
        veil.AddComponent<engine::Image>().color = palette::kPanel;
        popUp.white_foregroung = &veil;
        engine::SceneObject& holder = Held("Partners", *card, kPartnersAt, kPartners);
        engine::SceneObject& list = holder.GetChild(1);
        popUp.playerSelectLayout = &holder;
        // On the holder, so the animation moves the shadow together with the card, and its length
        // times the hiding of the list.
        popUp.tradePopupAnim = &DialogAnimator::AddTo(holder);
        widgets.Label("ChoosePartner", list, kPartnersTitleAt, {kPartners.x - 2 * sizes::kMargin, kPartnersTitle},
                      app::WidgetFactory::kHeading);
        engine::SceneObject& entries = widgets.Make("Entries", list, kEntriesAt, kEntries);
        engine::VerticalLayoutGroup& column = entries.AddComponent<engine::VerticalLayoutGroup>();
        column.spacing = sizes::kSpacing;
        // Centred, so a list of one or two partners sits in the middle of the space made for
        // three.
        column.childAlignment = engine::TextAnchor::MiddleCenter;
        for (int seat = 0; seat < kSeats; ++seat) {
            engine::SceneObject& object = widgets.Make("Partner " + std::to_string(seat + 1), entries, {}, kEntry);
            engine::Image& face = parts.pictures.AddTo(object, app::GamePictures::kPanel);
            PlayerToNegotiate& entry = object.AddComponent<PlayerToNegotiate>();
            entry.playerSelectButton = &object.AddComponent<engine::Button>();
            entry.playerSelectButton->targetGraphic = &face;
            entry.playerName = &parts.Text("Name", object, kEntryNameAt, kEntryText, kBig);
            entry.playerCash = &parts.Text("Cash", object, kEntryCashAt, kEntryText, kOnSeatSmall);
            // Pushed in seat order, which the dialog relies on to match entries with players.
            popUp.playersToNegotiate.push_back(&entry);
            // Hidden until FillPartnerList gives the entry a player still in the match.
            object.SetActive(false);
        }
    }


    void CashPanel() {
        // The handlers outlive this builder, so they capture the dialog's address and not `this`,
        // which would dangle once Build returns.
        TradePopUp* dialog = &popUp;
        engine::SceneObject& holder = Held("CashPanel", root, {}, kPanel);
        engine::SceneObject& panel = holder.GetChild(1);
        popUp.bidPanel = &holder;
        popUp.bidPopuAnim = &DialogAnimator::AddTo(holder);
        // Marks the holder as a nested panel; without it the lookup in Build() would find nothing
        // to list.
        holder.AddComponent<SubPopUp>();
        widgets.Label("TradeCash", panel, kPanelTitleAt, {kWide.x, 100}, app::WidgetFactory::kHeading);
        popUp.newOfferAmount = &parts.AmountField("Amount", panel, kAmountAt);
        popUp.amountRefused = &parts.Text("Refused", panel, kRefusalAt, {kWide.x, 110}, kHint);
        // Hidden at first: no amount has been typed yet that could be refused.
        popUp.amountRefused->GetObject().SetActive(false);
        Press(widgets.MainButton("Accept_M", panel, kConfirmAt, kWide), [dialog] { dialog->CashButtonAccept(); });
        Press(widgets.SecondaryButton("Cancel_M", panel, kCancelAt, kWide), [dialog] { dialog->CashButtonCancel(); });
    }

    // The yes and no buttons are left unbound, because AnswerButtons binds them anew for each
    // offer.
    void Question() {
        engine::SceneObject& holder = Held("CounterOffer", root, {}, kQuestion);
        engine::SceneObject& panel = holder.GetChild(1);
        popUp.counterofferPopup = &holder;
        widgets.Label("CounterOffer_Question", panel, kQuestionAt, {kWide.x, 200}, app::WidgetFactory::kHeading);
        popUp.acceptCounteroffer = &widgets.MainButton("Yes_M", panel, kYesAt, kWide);
        popUp.rejectCounteroffer = &widgets.SecondaryButton("No_M", panel, kNoAt, kWide);
    }

    // The order of these members matters: they are initialised as declared, and root is made
    // through widgets while popUp is added to root.
    DialogParts& parts;
    app::WidgetFactory& widgets;
    engine::SceneObject& root;
    TradePopUp& popUp;
    engine::SceneObject* card = nullptr;
};

} // namespace

// The builder is a temporary and is gone when this returns; the dialog lives on as a component of
// the object under the canvas.
TradePopUp& TradePopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    return Builder(canvas, parts, screen).Build();
}

} // namespace popups
