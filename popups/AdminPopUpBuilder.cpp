/*
 * Builds the whole dialog in code and returns it hidden. The constructor makes a full-canvas root
 * with the AdminPopUp component on it. Panel, CameraButtons, Question and TileCard then hang their
 * widgets under that root and store them in the fields of the dialog or of its tile card. Buttons
 * whose action is fixed get it here, while those that depend on the tile or the player are left
 * for AdminPopUp to wire at each filling. The sizes are derived from one another, so a change to
 * the panel or the card moves what depends on it.
 */
#include "popups/AdminPopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/ui/AnimationClip.h"
#include "popups/AdminTileDataPopUp.h"
#include "popups/DialogAnimator.h"
#include "popups/MatchScreen.h"
#include "popups/RentTable.h"

#include <string>

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
// The panel covers the players' banner at the top; the board's tiles and
// their build buttons stay in view below it.
constexpr Vector2 kPanel{1032, 420};
// With a height of 420 the panel reaches from 530 to 950.
constexpr Vector2 kPanelAt{0, 740};
constexpr float kBand = 100;
constexpr float kInner = kPanel.x - 2 * sizes::kMargin;
// Positions are centres measured from the parent's centre, with y upward. (420 - 100) / 2 = 160
// puts the band's top edge at 210, level with the panel's own.
constexpr Vector2 kNameAt{0, (kPanel.y - kBand) / 2};
constexpr Vector2 kName{kInner, kBand};
// Three equal columns, centred at -kColumn, 0 and kColumn, which the prices and the buttons below
// them share.
constexpr float kColumn = kInner / 3;
constexpr float kLabelsY = 70, kValuesY = 15;
constexpr Vector2 kLabel{kColumn, 56}, kValue{kColumn, 60};
constexpr float kButtonsY = -125;
// One spacing narrower than its column, which leaves that gap between neighbouring buttons.
constexpr Vector2 kButton{kColumn - sizes::kSpacing, sizes::kButtonHeight};
// The camera's buttons in a strip under the panel, over the board.
constexpr float kCameraY = kPanelAt.y - kPanel.y / 2 - sizes::kSpacing - 55;
// Three buttons and two gaps fill the panel's width exactly. The 55 in kCameraY is half of this
// height, so the two must change together.
constexpr Vector2 kCameraButton{(kPanel.x - 2 * sizes::kSpacing) / 3, 110};
// The distance between the centres of neighbouring buttons: one width and one gap.
constexpr float kCameraStep = kCameraButton.x + sizes::kSpacing;
// The free-building question, over the board.
constexpr Vector2 kQuestion{900, 560};
// With a height of 560 the question spans from -430 to 130, well below the panel's lower edge at
// 530.
constexpr Vector2 kQuestionAt{0, -150};
constexpr Vector2 kQuestionTitleAt{0, 200}, kQuestionTextAt{0, 60}, kQuestionText{800, 150};
constexpr float kQuestionButtonsY = -170;
// The 800 is the width of the question's text, so two buttons and the gap between them line up
// with its sides.
constexpr Vector2 kQuestionButton{(800 - sizes::kSpacing) / 2, sizes::kButtonHeight};
// The tile card and its mortgage question.
// Between the camera's strip and the turn buttons.
constexpr Vector2 kCard{800, 1170};
// Half of 1170 is 585, so the card spans from -790 to 380. The camera strip ends at 420 less the
// spacing, which leaves the card clear of it as long as the spacing stays under 40.
constexpr Vector2 kCardAt{0, -205};
constexpr float kCardBand = 130;
constexpr float kCardInner = kCard.x - 2 * sizes::kMargin;
constexpr Vector2 kCardNameAt{0, (kCard.y - kCardBand) / 2};
constexpr Vector2 kRowLabel{kCardInner / 2, 70};
// The street's details use the tighter step, as the rent table and two prices have to fit between
// the first row and the button at kMoreY.
constexpr float kFirstRowY = 380, kRowStep = 90, kTableStep = 74;
constexpr Vector2 kCardWide{kCardInner, sizes::kButtonHeight};
constexpr Vector2 kSmallButton{400, 90};
// The small button is 90 high, so at -235 it spans from -280 to -190; rows on the faces have to
// end above that.
constexpr float kMoreY = -235, kCardActionY = -356, kCardCloseY = -500;
// A company's fee by the number owned, up to a group of four.
constexpr int kCompanyRows = 4;
constexpr Vector2 kAskTitleAt{0, 300}, kAskNameAt{0, 200}, kAskAmountAt{0, 100}, kAskTextAt{0, -20};
constexpr Vector2 kAskText{kCardInner, 150};
constexpr float kAskAcceptY = -180, kAskCancelY = -330;
// The build button beats gently while a proposal can be built.
constexpr float kBeat = 0.8f, kBeatScale = 1.04f;

constexpr app::LabelStyle kOnBand{sizes::kHeading, palette::kOnPrimary};
constexpr app::LabelStyle kSmallLabel{sizes::kSmall, palette::kInkSoft};
constexpr app::LabelStyle kLabelStyle{sizes::kBody, palette::kInkSoft};
constexpr app::LabelStyle kValueStyle{sizes::kHeading, palette::kInk};
constexpr app::LabelStyle kMark{sizes::kHeading, palette::kNegative};
// A card row: its name from the left edge, its value to the right edge.
constexpr app::LabelStyle kRowName{sizes::kBody, palette::kInkSoft, engine::TextAnchor::MiddleLeft};
constexpr app::LabelStyle kRowValue{sizes::kHeading, palette::kInk, engine::TextAnchor::MiddleRight};

// Gives the build button two looping states, one still and one beating, switched by the triggers
// that AdminPopUp::SetCost sets.
engine::Animator& BuildButtonAnimator(engine::SceneObject& button) {
    engine::Animator& animator = button.AddComponent<engine::Animator>();
    const auto scale = [](engine::AnimationCurve curve) {
        return engine::ClipTrack{.path = "", .property = engine::AnimatedProperty::Scale, .curve = std::move(curve)};
    };
    // The curve is flat at 1, so going idle in the middle of a beat brings the button back to its
    // normal size.
    animator.AddState({.name = "idle",
                       .clip = engine::AnimationClip{.length = kBeat,
                                                     .loop = true,
                                                     .tracks = {scale(engine::AnimationCurve::Linear(0, 1, kBeat, 1))}},
                       .next = ""});
    // Grows from 1 to 1.04 at 0.4 seconds and is back at 1 by 0.8. Equal ends and level tangents
    // let the loop repeat without a jerk.
    animator.AddState(
        {.name = "ready",
         .clip = engine::AnimationClip{.length = kBeat,
                                       .loop = true,
                                       .tracks = {scale(engine::AnimationCurve(
                                           {{0, 1, 0, 0}, {kBeat / 2, kBeatScale, 0, 0}, {kBeat, 1, 0, 0}}))}},
         .next = ""});
    // The trigger names must match the strings in AdminPopUp::SetCost letter for letter.
    animator.AddTransition("", "buildBtn", "ready");
    animator.AddTransition("", "deactiveBuildBtn", "idle");
    return animator;
}

// Lives for a single Build call and holds nothing but references, so what it makes must not refer
// back to it.
class Builder {
public:
    Builder(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen)
        : parts(parts), widgets(parts.widgets),
          root(widgets.Make("AdminPopUp", canvas, {}, {sizes::kReferenceWidth, sizes::kReferenceHeight})),
          popUp(root.AddComponent<AdminPopUp>()) {
        // Hidden while its parts are still being added, and left so for the caller to show. If
        // hiding runs OnDisable at this point, its null checks find no tile, screen or card and it
        // does nothing.
        root.SetActive(false);
        // Set before the building steps, because CameraButtons and TileCard read the screen from
        // here.
        popUp.gameViewController = &screen;
    }

    AdminPopUp& Build() {
        Panel();
        CameraButtons();
        Question();
        TileCard();
        return popUp;
    }

private:
    // A localized label over a value that code writes, in a column.
    engine::Text& Priced(const std::string& key, engine::SceneObject& parent, float x) {
        // The label takes its text from the key; the text under it is returned so that AdminPopUp
        // can write the amount.
        widgets.Label(key, parent, {x, kLabelsY}, kLabel, kSmallLabel);
        return parts.Text(key + " value", parent, {x, kValuesY}, kValue, kValueStyle);
    }

    void Panel() {
        // The press handlers outlive this builder, so they capture a pointer to the dialog and not
        // `this`.
        AdminPopUp* dialog = &popUp;
        engine::SceneObject& holder = widgets.Make("Admin", root, kPanelAt, kPanel);
        // The animator goes on a holder with just the panel under it; the camera strip, the
        // question and the tile card hang from the root instead.
        DialogAnimator::AddTo(holder);
        engine::SceneObject& panel = widgets.Panel("Panel", holder, {}, kPanel);
        // The colour is a starting value; SetPopUpData tints the band for the tile it opens.
        popUp.nameHolder = &parts.Band(panel, kPanel, kBand, palette::kCompanies);
        popUp.tileName = &parts.Text("Name", panel, kNameAt, kName, kOnBand);
        // Holds the prices and the build button. Close and Details sit on the panel itself, so
        // they stay usable when the layout is hidden for a tile that cannot be built on.
        engine::SceneObject& layout = widgets.Make("BuildLayout", panel, {}, kPanel);
        popUp.BuildLayout = &layout;
        popUp.housePrice = &Priced("HousePrice", layout, -kColumn);
        popUp.hotelPrice = &Priced("HotelPrice", layout, 0);
        popUp.totalCostPrice = &Priced("TotalCost", layout, kColumn);
        parts.Button(false, "Close_M", panel, {-kColumn, kButtonsY}, kButton,
                     [dialog] { dialog->CloseWithoutSaving(); });
        // Made without an action, as is the build button: SetPopUpData clears and sets their
        // listeners at each filling.
        popUp.detailsButton = &parts.Button(false, "Details_M", panel, {0, kButtonsY}, kButton);
        popUp.buildButton = &parts.Button(true, "Build_M", layout, {kColumn, kButtonsY}, kButton);
        popUp.buildButtonAnim = &BuildButtonAnimator(popUp.buildButton->GetObject());
    }

    void CameraButtons() {
        AdminPopUp* dialog = &popUp;
        MatchScreen* screen = popUp.gameViewController;
        engine::SceneObject& strip = widgets.Make("Camera", root, {0, kCameraY}, {kPanel.x, kCameraButton.y});
        parts.Button(false, "Previous_M", strip, {-kCameraStep, 0}, kCameraButton, [dialog] { dialog->MoveToLeft(); });
        // Goes straight to the screen, while its two neighbours go through the dialog.
        parts.Button(false, "MyToken_M", strip, {}, kCameraButton, [screen] { screen->AdminReset(); });
        parts.Button(false, "Next_M", strip, {kCameraStep, 0}, kCameraButton, [dialog] { dialog->MoveToRight(); });
    }

    void Question() {
        engine::SceneObject& holder = widgets.Make("FreeBuilding", root, kQuestionAt, kQuestion);
        engine::SceneObject& panel = widgets.Panel("Panel", holder, {}, kQuestion);
        widgets.Label("Rule_freeBuilding", panel, kQuestionTitleAt, {kQuestionText.x, 80},
                      app::WidgetFactory::kHeading);
        widgets.Label("FreeBuildDesc", panel, kQuestionTextAt, kQuestionText, kLabelStyle);
        // Half a button plus half the gap, so the pair sits evenly about the centre.
        const float x = (kQuestionButton.x + sizes::kSpacing) / 2;
        // Neither answer has an action yet. WireBuildButtons arms both while the acting player
        // holds the free building.
        popUp.useButton = &parts.Button(true, "Use_M", panel, {-x, kQuestionButtonsY}, kQuestionButton);
        popUp.dontUseButton = &parts.Button(false, "No_M", panel, {x, kQuestionButtonsY}, kQuestionButton);
        // The whole holder is what AdminPopUp shows and hides, so the title, text and buttons go
        // together.
        popUp.specialBuildPopUp = &holder;
        holder.SetActive(false);
    }

    // Each half of the row is half the inner width and centred a quarter of it from the middle, so
    // name and value meet at the centre without overlapping.
    engine::Text& Row(const std::string& key, engine::SceneObject& parent, float y) {
        widgets.Label(key, parent, {-kCardInner / 4, y}, kRowLabel, kRowName);
        return parts.Text(key + " value", parent, {kCardInner / 4, y}, kRowLabel, kRowValue);
    }

    // A face has the card's size and centre, so rows on different faces share the same coordinates
    // and one face can take another's place.
    engine::SceneObject& Face(const std::string& name, engine::SceneObject& card) {
        return widgets.Make(name, card, {}, kCard);
    }

    void Summary(AdminTileDataPopUp& card, engine::SceneObject& face) {
        engine::SceneObject& summary = Face("Summary", face);
        // Left active, unlike the two details faces, so it is what the card has showing at first.
        card.simpleLayout = &summary;
        card.tilePrice = &Row("Price", summary, kFirstRowY);
        // One step down from 380 is 290, and the mortgaged mark follows at 200.
        card.tileMortgagePrice = &Row("MortgageValue", summary, kFirstRowY - kRowStep);
        // The label's object is stored, not its text, so the mark can be shown or hidden as a
        // whole.
        card.mortgagedMark =
            &widgets.Label("Mortgaged", summary, {0, kFirstRowY - 2 * kRowStep}, {kCardInner, 80}, kMark).GetObject();
    }

    void StreetDetails(AdminTileDataPopUp& card, engine::SceneObject& face) {
        engine::SceneObject& details = Face("Street details", face);
        card.streetLayout = &details;
        card.baseRent = &Row("Rent", details, kFirstRowY);
        const float tableY = kFirstRowY - kTableStep;
        card.rents = RentTable::Build(parts, details, {kCardInner, tableY, kTableStep, kCardInner / 4, kRowLabel});
        // The table starts one step under the rent row, at 306, and takes kRows steps; the prices
        // continue right after it. A longer table pushes them down towards the button at kMoreY.
        const float pricesY = tableY - RentTable::kRows * kTableStep;
        card.housePrice = &Row("HousePrice", details, pricesY);
        card.hotelPrice = &Row("HotelPrice", details, pricesY - kTableStep);
        details.SetActive(false);
    }

    void CompanyDetails(AdminTileDataPopUp& card, engine::SceneObject& face) {
        engine::SceneObject& details = Face("Company details", face);
        card.companyLayout = &details;
        widgets.Label("Rent", details, {0, kFirstRowY}, {kCardInner, 70}, kLabelStyle);
        for (int i = 0; i < kCompanyRows; ++i) {
            const std::string index = std::to_string(i);
            engine::SceneObject& row = widgets.Make("Fee " + index, details, {}, kCard);
            // The rows start one step below the heading: i = 0 gives 290 and i = 3 gives 20.
            const float y = kFirstRowY - (i + 1) * kRowStep;
            // The count is fixed text, so it is written once here. Fees are appended in the same
            // order, which makes pays[i] the fee for i + 1 companies owned.
            parts.Text("Count " + index, row, {-kCardInner / 4, y}, kRowLabel, kRowName).SetText(
                std::to_string(i + 1));
            card.pays.emplace_back(
                &parts.Text("Fee " + index + " value", row, {kCardInner / 4, y}, kRowLabel, kRowValue));
        }
        details.SetActive(false);
    }

    void TileCard() {
        // A child of the dialog's root, so the card cannot stay visible once the dialog is hidden.
        engine::SceneObject& holder = widgets.Make("AdminTileData", root, kCardAt, kCard);
        AdminTileDataPopUp& card = holder.AddComponent<AdminTileDataPopUp>();
        card.gameViewController = popUp.gameViewController;
        popUp.adminTileDataPopUp = &card;
        AdminTileDataPopUp* shown = &card;
        engine::SceneObject& face = widgets.Panel("Card", holder, {}, kCard);
        card.nameHolder = &parts.Band(face, kCard, kCardBand, palette::kCompanies);
        card.tileName = &parts.Text("Name", face, kCardNameAt, {kCardInner, kCardBand}, kOnBand);
        Summary(card, face);
        StreetDetails(card, face);
        CompanyDetails(card, face);
        // This button and the next share one place, as do the mortgage and pay-off buttons below,
        // so at most one of each pair may show at a time.
        card.moreButton = &parts.Button(false, "Details_M", face, {0, kMoreY}, kSmallButton,
                                        [shown] { shown->MoreInfo(); });
        card.lessButton = &parts.Button(false, "Back_M", face, {0, kMoreY}, kSmallButton,
                                        [shown] { shown->LessInfo(); });
        card.mortgageButton = &parts.Button(true, "Mortgage_Action", face, {0, kCardActionY}, kCardWide,
                                            [shown] { shown->OpenMortgagePanel(false); });
        // The same panel serves both questions; true asks about paying off, false about
        // mortgaging.
        card.payOffButton = &parts.Button(true, "PayOffmortgage_Action", face, {0, kCardActionY}, kCardWide,
                                          [shown] { shown->OpenMortgagePanel(true); });
        parts.Button(false, "Close_M", face, {0, kCardCloseY}, kCardWide, [shown] { shown->Close(); });
        // Placed under the holder and not the face, so the question is a sibling of the card's
        // face and covers the same area.
        MortgageQuestion(card, holder);
        holder.SetActive(false);
    }

    void MortgageQuestion(AdminTileDataPopUp& card, engine::SceneObject& holder) {
        AdminTileDataPopUp* shown = &card;
        engine::SceneObject& box = widgets.Make("Mortgage", holder, {}, kCard);
        // The question has its own animator on its own box, apart from the card around it.
        card.mortgagePopupAnim = &DialogAnimator::AddTo(box);
        engine::SceneObject& ask = widgets.Panel("Panel", box, {}, kCard);
        const Vector2 line{kCardInner, 80};
        card.mortgagePanelTitle = &parts.Text("Title", ask, kAskTitleAt, line, kValueStyle);
        card.mortgageBuildingName = &parts.Text("Tile", ask, kAskNameAt, line, kValueStyle);
        card.mortgageAmount = &parts.Text("Amount", ask, kAskAmountAt, line, {sizes::kTitle, palette::kInk});
        card.mortgageDescription = &parts.Text("Description", ask, kAskTextAt, kAskText, kLabelStyle);
        card.acceptMortgageButton = &parts.Button(true, "Accept_M", ask, {0, kAskAcceptY}, kCardWide);
        // Calls the same Close as the button on the card's face, so what closes depends on the
        // card's state at the press.
        parts.Button(false, "Cancel_M", ask, {0, kAskCancelY}, kCardWide, [shown] { shown->Close(); });
        card.mortgagePanel = &box;
        box.SetActive(false);
    }

    // The constructor fills these in the order they are declared, and each of the last three is
    // made from an earlier one: widgets from parts, root from widgets, popUp from root. Reordering
    // them would read a reference before it is bound.
    DialogParts& parts;
    app::WidgetFactory& widgets;
    engine::SceneObject& root;
    AdminPopUp& popUp;
};

} // namespace

AdminPopUp& AdminPopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    // The builder is a temporary that ends with this line. The returned dialog is a component of
    // the root object, so the reference does not depend on the builder.
    return Builder(canvas, parts, screen).Build();
}

} // namespace popups
