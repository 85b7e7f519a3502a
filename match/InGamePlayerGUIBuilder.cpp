/*
 * Builds the player panel's objects under the canvas and stores references to them in an
 * InGamePlayerGUI. PanelAssembly does the work in four steps: the seats in the top banner, the
 * turn buttons, the wipe for the players' sheet and the layer of coins. Parts that depend on the
 * match start hidden and are shown later by the panel's own methods. Button presses go through
 * Bind to whatever match screen the panel holds at that moment, so the screen can be attached
 * after the build.
 */
#include "match/InGamePlayerGUIBuilder.h"

#include <string>

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "match/CoinPseudoParticle.h"
#include "match/CoinsAnimation.h"
#include "match/NumberAnimator.h"

namespace match {

namespace {

using engine::Vector2;
namespace palette = app::palette;
namespace sizes = app::sizes;
constexpr const PlayerPanelLayout& L = InGamePlayerGUIBuilder::kLayout;

constexpr app::Picture kSeatBanner{"UI/Panel", palette::kPanel, 96, 32};
constexpr app::Picture kJailIcon{"UI/IconJail", palette::kInk};
constexpr app::Picture kCoin{"UI/Coin", palette::kEnergy};
constexpr app::LabelStyle kNameStyle{sizes::kHeading, palette::kInk, engine::TextAnchor::MiddleLeft};
constexpr app::LabelStyle kFirstCashStyle{sizes::kHeading, palette::kInk, engine::TextAnchor::MiddleRight};
constexpr app::LabelStyle kOtherCashStyle{sizes::kBody, palette::kInk};

// The panel under construction: the factory and the panel's parts.
class PanelAssembly {
public:
    PanelAssembly(engine::Runtime& runtime, app::WidgetFactory& widgets, app::GamePictures& pictures,
                  InGamePlayerGUI& panel)
        : runtime_(runtime), widgets_(widgets), pictures_(pictures), panel_(panel) {}

    void TopBanner(engine::SceneObject& canvas) {
        engine::SceneObject& banner = widgets_.Panel("top banner", canvas, L.topBannerAt, L.topBannerSize);
        panel_.topBanner = banner;
        // The first seat has to be made before the others, because each call to Seat appends to
        // the panel's lists and the position there is the slot number.
        Seat(banner, 0, L.firstSlotAt, L.firstSlotSize);
        const int others = L.slots - 1;
        const float step = L.otherSlotSize.x + L.slotSpacing;
        // Spreads the other seats evenly around the middle. Three of them stand at -1, 0 and 1
        // steps, two at -0.5 and 0.5; dividing by 2.0f keeps the half step.
        for (int other = 0; other < others; ++other)
            Seat(banner, other + 1, {(other - (others - 1) / 2.0f) * step, L.otherSlotsY}, L.otherSlotSize);
    }

    void TurnButtons(engine::SceneObject& canvas) {
        const float height = sizes::kButtonHeight;
        Vector2 side{L.sideButtonWidth, height}, turn{L.turnButtonWidth, height};
        engine::SceneObject& face = widgets_.Make("options button", canvas, {L.optionsX, L.buttonsY}, {height, height});
        engine::Button& options = face.AddComponent<engine::Button>();
        options.targetGraphic = &pictures_.AddTo(face, app::GamePictures::kButtonSecondary);
        engine::SceneObject& gear = widgets_.Make("options icon", face, {0, sizes::kButtonLip / 2},
                                                  {height * L.optionsIconShare, height * L.optionsIconShare});
        pictures_.AddTo(gear, app::GamePictures::kIconOptions).color = palette::kPrimary;
        // The options button is not stored in the panel, so locking the panel on a computer's turn
        // leaves it working.
        Bind(options, &match::TurnButtons::OpenOptionsPopUp);

        panel_.leftButton = &widgets_.SecondaryButton("Trade_M", canvas, {L.tradeX, L.buttonsY}, side);
        Bind(*panel_.leftButton, &match::TurnButtons::OpenTradePopUp);
        panel_.centerButton = &widgets_.SecondaryButton("Build_M", canvas, {L.adminX, L.buttonsY}, side);
        Bind(*panel_.centerButton, &match::TurnButtons::Admin);
        panel_.rightButton = &widgets_.MainButton("ThrowDice_M", canvas, {L.turnX, L.buttonsY}, turn);
        Bind(*panel_.rightButton, &match::TurnButtons::ThrowDices);
        // Takes exactly the place of the roll button, so the two must not be shown together. The
        // turn states show at most one of them, and the pass button starts hidden.
        panel_.passButton = &widgets_.MainButton("EndTurn_M", canvas, {L.turnX, L.buttonsY}, turn);
        Bind(*panel_.passButton, &match::TurnButtons::NextPlayer);
        panel_.passButton->GetObject().SetActive(false);
        // Stands at a height of its own, because a jailed player may see it together with the roll
        // button.
        engine::Button& bail = widgets_.MainButton("PayBail_M", canvas, {L.turnX, L.jailY}, turn);
        Bind(bail, &match::TurnButtons::PayJail);
        // The panel keeps the object and not the button, since it mostly shows and hides it; it
        // fetches the Button component when it has to lock it.
        panel_.jailButton = bail.GetObject();
        bail.GetObject().SetActive(false);
    }

    void Mask(engine::SceneObject& canvas) {
        engine::SceneObject& wipe = runtime_.CreateObject("players sheet wipe", &canvas);
        wipe.AddComponent<engine::RectTransform>().Stretch();
        engine::Image& image = wipe.AddComponent<engine::Image>();
        image.color = palette::kPanel;
        // The wipe is only a picture: with raycasts off here and in the group, it takes no presses
        // from what lies beneath while it plays.
        image.raycastTarget = false;
        wipe.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
        engine::OpenCloseAnimation& animation = wipe.AddComponent<engine::OpenCloseAnimation>();
        // The panel also reads this duration as its delay before opening the sheet, so the two
        // stay matched when it changes.
        animation.duration = L.maskSeconds;
        animation.SetOpen(false);
        panel_.mask = animation;
        // The panel recolours this image with the pressed seat's colour before each wipe, so the
        // colour given above is just a start value.
        panel_.playerDataMaskOpen = image;
        wipe.SetActive(false);
    }

    void Coins(engine::SceneObject& canvas) {
        engine::SceneObject& layer = runtime_.CreateObject("coins", &canvas);
        layer.AddComponent<engine::RectTransform>().Stretch();
        for (int i = 0; i < L.coins; ++i) {
            engine::SceneObject& coin = runtime_.CreateObject("coin " + std::to_string(i + 1), &layer);
            engine::RectTransform& rect = coin.AddComponent<engine::RectTransform>();
            // Anchored from the layer's top-left corner.
            rect.SetAnchors({0, 1}, {0, 1});
            rect.SetSizeDelta({L.coinSide, L.coinSide});
            // Coins are made once and wait at the parked position, so a flight creates no objects.
            rect.SetAnchoredPosition(CoinPseudoParticle::kParked);
            pictures_.AddTo(coin, kCoin).raycastTarget = false;
            CoinPseudoParticle& particle = coin.AddComponent<CoinPseudoParticle>();
            particle.rect = rect;
            particle.animator = Pop(coin);
            // The sideways sway is zero at both ends, so it does not shift where a coin starts or
            // lands; it peaks at 35 percent of the way.
            particle.xCurve = engine::AnimationCurve({{0, 0}, {0.35f, L.coinWobble}, {1, 0}});
        }
        // Has to sit on the layer itself: CashPoint converts positions into this component's own
        // rectangle, whose top-left corner is where the coins are anchored.
        layer.AddComponent<CoinsAnimation>();
    }

private:
    // Adds exactly one entry to each of the four per-slot lists. They have to stay equally long,
    // because the panel takes the number of slots from the cash texts and uses it to index the
    // other lists.
    void Seat(engine::SceneObject& topBanner, int slot, Vector2 at, Vector2 size) {
        bool first = slot == 0;
        std::string name = "seat " + std::to_string(slot + 1);
        engine::SceneObject& seat = widgets_.Make(name, topBanner, at, size);
        engine::SceneObject& colour = widgets_.Make(name + " banner", seat, {}, size);
        engine::Image& banner = pictures_.AddTo(colour, kSeatBanner);
        banner.raycastTarget = false;
        // Banner, cash and jail icon stay hidden until the panel's first refresh decides what to
        // show, so no blank seat appears before that.
        colour.SetActive(false);
        panel_.playerBanners.emplace_back(banner);

        // The name text exists once, as the first slot always belongs to the player on turn.
        if (first) {
            engine::Text& playerName = Text(seat, name + " name", L.nameAt, L.nameSize, kNameStyle);
            panel_.playerName = playerName;
        }
        engine::Text& cash = first ? Text(seat, name + " cash", L.firstCashAt, L.firstCashSize, kFirstCashStyle)
                                   : Text(seat, name + " cash", L.otherCashAt, size, kOtherCashStyle);
        cash.GetObject().SetActive(false);
        panel_.playersCash.emplace_back(cash);

        // Half the seat's size leads from its centre to the top-right corner, and the layout's
        // offset is added to that. A seat of 200 by 80 with an offset of (-10, -10) puts the icon
        // at (90, 30).
        Vector2 corner{size.x / 2 + L.jailIconFromCorner.x, size.y / 2 + L.jailIconFromCorner.y};
        engine::SceneObject& jail = widgets_.Make(name + " jail", seat, corner, {L.jailIconSide, L.jailIconSide});
        engine::Image& jailIcon = pictures_.AddTo(jail, kJailIcon);
        jailIcon.raycastTarget = false;
        jail.SetActive(false);
        panel_.playersJailIcon.emplace_back(jailIcon);

        engine::SceneObject& press = widgets_.Make(name + " button", seat, {}, size);
        engine::Image& hit = press.AddComponent<engine::Image>();
        // The banner and the jail icon ignore presses, so this fully transparent image over the
        // whole seat is what receives them.
        hit.color = engine::Color::Clear();
        engine::Button& button = press.AddComponent<engine::Button>();
        button.targetGraphic = &hit;
        panel_.playersDataButtons.emplace_back(button);
    }

    engine::Text& Text(engine::SceneObject& parent, const std::string& name, Vector2 at, Vector2 size,
                       const app::LabelStyle& style) {
        engine::Text& text = widgets_.Make(name, parent, at, size).AddComponent<engine::Text>();
        style.ApplyTo(text);
        // Names and amounts stay on one line, however long they are.
        text.wrap = false;
        return text;
    }

    // A coin pops in when its flight starts.
    engine::Animator& Pop(engine::SceneObject& coin) {
        engine::Animator& animator = coin.AddComponent<engine::Animator>();
        engine::AnimationClip pop{
            L.coinPopSeconds,
            false,
            {{"", engine::AnimatedProperty::Scale,
              engine::AnimationCurve(
                  {{0, L.coinPopFrom}, {L.coinPopSeconds * 0.6f, L.coinPopOver}, {L.coinPopSeconds, 1}})}}};
        // A coin waits in a state without a clip until the start trigger plays the pop. The pop
        // grows from coinPopFrom through coinPopOver at 60 percent of its time and settles at
        // scale 1, the coin's normal size for the rest of its flight.
        animator.AddState({"parked", std::nullopt, ""});
        animator.AddState({"pop", pop, ""});
        animator.AddTransition("", "start", "pop");
        return animator;
    }

    // The listener captures the panel and not this object, which is gone once Build returns. The
    // match screen is read at each press, because it is set only after the build; until then a
    // press does nothing.
    void Bind(engine::Button& button, void (match::TurnButtons::*operation)()) {
        InGamePlayerGUI* panel = &panel_;
        button.onClick.AddSceneListener([panel, operation] {
            if (panel->gameViewController) (panel->gameViewController->*operation)();
        });
    }

    engine::Runtime& runtime_;
    app::WidgetFactory& widgets_;
    app::GamePictures& pictures_;
    InGamePlayerGUI& panel_;
};

} // namespace

InGamePlayerGUI& InGamePlayerGUIBuilder::Build(engine::Runtime& runtime, engine::SceneObject& canvas,
                                               app::WidgetFactory& widgets, app::GamePictures& pictures) {
    engine::SceneObject& root = runtime.CreateObject("player panel", &canvas);
    root.AddComponent<engine::RectTransform>().Stretch();
    // The counting animator lives on the panel's root, which is not hidden along with any seat or
    // button.
    root.AddComponent<NumberAnimator>();
    InGamePlayerGUI& panel = root.AddComponent<InGamePlayerGUI>();
    // Exists only during the build; whatever has to last is held by the scene objects and the
    // panel.
    PanelAssembly assembly(runtime, widgets, pictures, panel);
    assembly.TopBanner(root);
    assembly.TurnButtons(root);
    assembly.Mask(root);
    assembly.Coins(root);
    return panel;
}

} // namespace match
