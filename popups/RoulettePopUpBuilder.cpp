/*
 * Builds the roulette dialog's objects under the canvas and connects them to the component that
 * runs the gamble. The card with its title comes first, then the wheel and its buttons inside the
 * card, and last the stake stepper, which goes on the root. Each step stores the widgets it makes
 * in the dialog's fields, through which the dialog later shows, enables and writes them. The
 * builder itself is needed only during the call.
 */
#include "popups/RoulettePopUpBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "app/WidgetFactory.h"
#include "engine/physics/WheelBodyComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "popups/DialogAnimator.h"
#include "popups/RouletteSectors.h"

#include <cmath>
#include <numbers>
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
// Centres the title in the band at the card's top: (1560 - 150) / 2 is 705, so the band covers 630
// to 780 and 780 is the card's upper edge.
constexpr Vector2 kTitleAt{0, (kCard.y - kBand) / 2};
constexpr Vector2 kTitle{kInner, kBand};
constexpr float kWheelSide = 700;
constexpr Vector2 kWheelAt{0, 180};
// The wheel's top is at 180 + 350 = 530. The pointer is centred at 550 and 128 high, so it reaches
// from 486 to 614 and overlaps the rim.
constexpr Vector2 kPointerAt{0, kWheelAt.y + kWheelSide / 2 + 20}, kPointer{96, 128};
// Where the sectors' labels sit, from the centre, in wheel sides.
constexpr float kLabelRadius = 0.33f;
constexpr Vector2 kLabel{200, 70};
// Label and value each take half of the inner width, so their centres lie a quarter of it to
// either side of the middle.
constexpr Vector2 kStakeLabelAt{-kInner / 4, -290}, kStakeAt{kInner / 4, -290}, kRow{kInner / 2, 90};
constexpr float kButtonsY = -600;
constexpr float kGap = 20;
// Two of these and the gap between them fill the inner width exactly.
constexpr Vector2 kButton{(kInner - kGap) / 2, sizes::kButtonHeight};
// The stake stepper, over the wheel.
constexpr Vector2 kPanel{860, 760};
constexpr Vector2 kPanelTitleAt{0, 270}, kPanelTitle{760, 100};
constexpr Vector2 kAmountAt{0, 100}, kAmount{420, 110};
constexpr Vector2 kStepper{140, sizes::kButtonHeight};
// A stepper button 140 wide centred at 290 starts at 220, which clears the amount text ending at
// 210.
constexpr float kStepperX = 290;
constexpr Vector2 kOfferAt{0, -90}, kLeaveAt{0, -250};
constexpr Vector2 kWide{kPanel.x - 2 * sizes::kMargin, sizes::kButtonHeight};

constexpr app::Picture kSegment{"UI/WheelSegment7", palette::kOnPrimary};
constexpr app::Picture kDisc{"UI/AvatarDisc", palette::kOnPrimary};
constexpr app::Picture kRim{"UI/WheelRim", palette::kInk};
constexpr app::Picture kPointerPicture{"UI/WheelPointer", palette::kNegative};
constexpr app::LabelStyle kOnBand{sizes::kTitle, palette::kOnPrimary};
constexpr app::LabelStyle kSector{sizes::kSmall, palette::kOnPrimary};
constexpr app::LabelStyle kBody = app::WidgetFactory::kBody;
constexpr app::LabelStyle kBig{sizes::kTitle, palette::kInk};

class Builder {
public:
    Builder(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen)
        : parts(parts), widgets(parts.widgets),
          root(widgets.Make("RoulettePopUp", canvas, {}, {sizes::kReferenceWidth, sizes::kReferenceHeight})),
          popUp(root.AddComponent<RoulettePopUp>()) {
        // Kept inactive so that the dialog stays hidden until it is opened.
        root.SetActive(false);
        popUp.gameViewController = &screen;
    }

    RoulettePopUp& Build() {
        parts.Backdrop(root);
        // The card has to come first, because the wheel's layout is placed in it through the card
        // pointer.
        Card();
        Wheel();
        Stepper();
        return popUp;
    }

private:
    engine::Button& Button(bool main, const std::string& key, engine::SceneObject& parent, Vector2 at, Vector2 size,
                           void (RoulettePopUp::*press)()) {
        engine::Button& button =
            main ? widgets.MainButton(key, parent, at, size) : widgets.SecondaryButton(key, parent, at, size);
        // Captures the dialog and not the builder, since the builder is gone by the time a button
        // is pressed.
        button.onClick.AddSceneListener([dialog = &popUp, press] { (dialog->*press)(); });
        return button;
    }

    void Card() {
        card = &widgets.Panel("Card", root, kCardAt, kCard);
        DialogAnimator::AddTo(*card);
        parts.Band(*card, kCard, kBand, palette::kPrimary);
        widgets.Label("Roulette_Title", *card, kTitleAt, kTitle, kOnBand);
    }

    void Wheel() {
        engine::SceneObject& layout = widgets.Make("Layout", *card, {}, kCard);
        popUp.rouletteLayout = &layout;
        engine::SceneObject& wheel = widgets.Make("Wheel", layout, kWheelAt, {kWheelSide, kWheelSide});
        // This disc is what a touch on the wheel hits. The slices, the rim and the pointer are not
        // touch targets, so they do not keep presses from the button below them.
        engine::Image& base = parts.pictures.AddTo(wheel, kDisc);
        base.color = palette::kInk;
        engine::Button& button = wheel.AddComponent<engine::Button>();
        button.targetGraphic = &base;
        button.onClick.AddSceneListener([dialog = &popUp] { dialog->SpinRoulette(); });
        popUp.wheelButton = &button;
        popUp.rigidBody = &wheel
                               .AddComponent<engine::WheelBodyComponent>(
                                   engine::WheelSettings{.inertia = RoulettePopUpBuilder::kWheelInertia})
                               .GetWheel();
        Sectors(wheel);
        parts.pictures.AddTo(widgets.Make("Rim", wheel, {}, {kWheelSide, kWheelSide}), kRim).raycastTarget = false;
        // Belongs to the layout and not to the wheel, so it stands still while the wheel turns.
        // The rim is a child of the wheel and turns with it.
        parts.Picture("Pointer", layout, kPointerPicture, kPointerAt, kPointer).raycastTarget = false;

        widgets.Label("Roulette_Stake", layout, kStakeLabelAt, kRow, kBody);
        popUp.offerAmountResult = &parts.Text("Stake value", layout, kStakeAt, kRow, kBig);
        popUp.rouletteButton = &Button(true, "Spin_M", layout, {-(kButton.x + kGap) / 2, kButtonsY}, kButton,
                                       &RoulettePopUp::SpinRoulette);
        // Gets no action here; OnRouletteResult attaches one after a settled bet.
        popUp.continueButton =
            &widgets.SecondaryButton("Continue_M", layout, {(kButton.x + kGap) / 2, kButtonsY}, kButton);
    }

    // Sector k from k x 360/7 clockwise from the pointer, as the sector table reads the angle.
    void Sectors(engine::SceneObject& wheel) {
        // The angle of the first slice's middle, counted from the horizontal axis with the pointer
        // at 90. For sectors of 360/7 degrees it is about 64.3, and a radius of 700 x 0.33 = 231
        // puts the label near (100, 208).
        const float middle = (90 - RouletteSectors::kDegrees / 2) * std::numbers::pi_v<float> / 180;
        const Vector2 labelAt{kWheelSide * kLabelRadius * std::cos(middle),
                              kWheelSide * kLabelRadius * std::sin(middle)};
        for (int k = 0; k < RouletteSectors::kCount; ++k) {
            const RouletteSectors::Sector& sector = RouletteSectors::kSectors[static_cast<std::size_t>(k)];
            engine::SceneObject& slice =
                widgets.Make("Sector " + std::to_string(k), wheel, {}, {kWheelSide, kWheelSide});
            // A negative turn is clockwise, so slice 2 lies about 102.9 degrees clockwise from the
            // pointer.
            slice.GetTransform().SetLocalEulerAngles({0, 0, -RouletteSectors::kDegrees * static_cast<float>(k)});
            engine::Image& face = parts.pictures.AddTo(slice, kSegment);
            // A winning sector takes the positive colour whatever its number. Among the others,
            // sector 0 is neutral and the rest are negative.
            face.color = sector.wins ? palette::kPositive : (k == 0 ? palette::kInkSoft : palette::kNegative);
            face.raycastTarget = false;
            // The label is a child of the slice and turns with it, so one position computed for
            // the first slice serves them all.
            engine::Text& label = widgets.Label(std::string(sector.label), slice, labelAt, kLabel, kSector);
            // Tilted by half a sector, the text stands square to the line from the centre through
            // the slice's middle.
            label.GetObject().GetTransform().SetLocalEulerAngles({0, 0, -RouletteSectors::kDegrees / 2});
        }
    }

    void Stepper() {
        engine::SceneObject& dark = parts.Backdrop(root, "OfferDark");
        // The backdrop and the panel holder are separate objects under the root, so the dialog has
        // to show and hide them as a pair, as ShowStakePanel and Offer do.
        popUp.offerDarkPanel = &dark;
        engine::SceneObject& holder = widgets.Make("OfferPanel", root, {}, kPanel);
        popUp.offerPanel = &holder;
        engine::SceneObject& panel = widgets.Panel("Panel", holder, {}, kPanel);
        widgets.Label("Roulette_Stake", panel, kPanelTitleAt, kPanelTitle, app::WidgetFactory::kHeading);
        popUp.offerAmountText = &parts.Text("Amount", panel, kAmountAt, kAmount, kBig);
        popUp.minusButton =
            &Button(false, "Minus_M", panel, {-kStepperX, kAmountAt.y}, kStepper, &RoulettePopUp::MinusMoney);
        popUp.plusButton =
            &Button(false, "Plus_M", panel, {kStepperX, kAmountAt.y}, kStepper, &RoulettePopUp::PlusMoney);
        popUp.offerButton = &Button(true, "Bid_M", panel, kOfferAt, kWide, &RoulettePopUp::Offer);
        // The countdown for a computer player clicks this same button, so both ways of leaving run
        // CloseWithoutBidding.
        popUp.leaveButton = &Button(false, "Leave_M", panel, kLeaveAt, kWide, &RoulettePopUp::CloseWithoutBidding);
    }

    // The order of these members matters: they are initialised as declared, the root is made with
    // the widgets, and the dialog is added to the root.
    DialogParts& parts;
    app::WidgetFactory& widgets;
    engine::SceneObject& root;
    RoulettePopUp& popUp;
    engine::SceneObject* card = nullptr;
};

} // namespace

RoulettePopUp& RoulettePopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen) {
    // The builder is a temporary, but the returned reference is to a component on the dialog's
    // root object and stays valid after it is gone.
    return Builder(canvas, parts, screen).Build();
}

} // namespace popups
