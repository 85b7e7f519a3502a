/*
 * Assembles the turn-order panel as a tree of scene objects and wires its parts together. Build
 * creates the root and the panel component first, because the wheel's button needs a panel to
 * call, and fills the panel's references as the pieces are made. Wheel stacks the faces for 2, 3
 * and 4 players on one turning object, and Face composes each from slices turned about the centre.
 * The order banner is stored as a building function in a prefab, from which the panel makes one
 * copy per seat.
 */
#include "scenes/RoulettePanelBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/physics/WheelBodyComponent.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "popups/DialogAnimator.h"
#include "scenes/ScenePictures.h"

#include <cmath>
#include <numbers>
#include <string>

namespace scenes {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// Layout at the reference canvas.
constexpr Vector2 kHeadingAt{0, 830}, kHeadingSize{900, 90};
constexpr Vector2 kCardAt{0, 20}, kCardSize{960, 1440};
constexpr Vector2 kHintAt{-300, 470}, kHintSize{120, 120};
constexpr Vector2 kHintLabelAt{300, 150}, kHintLabelSize{860, 80};
constexpr float kWheelSide = 660;
constexpr Vector2 kWheelAt{0, 120};
// Where the segments' icons sit, from the centre, in wheel sides.
constexpr float kIconRadius = 0.29f;
constexpr Vector2 kSegmentBadgeSize{128, 128}, kSegmentIconSize{84, 84};
// The wheel's top edge is at 120 + 660 / 2 = 450. The pointer, 128 high around 482, reaches down
// to 418 and so overlaps the wheel by 32.
constexpr Vector2 kPointerAt{0, 482}, kPointerSize{96, 128};
// The height holds four banners exactly: 4 x 96 plus 3 gaps of 16 is 432. A change to the banner
// height or the spacing needs a new height here.
constexpr Vector2 kOrderAt{0, -462}, kOrderSize{760, 432};
constexpr float kOrderSpacing = 16;
constexpr Vector2 kBannerSize{760, 96};
constexpr Vector2 kPositionAt{-318, 0}, kPositionSize{100, 96};
constexpr Vector2 kBannerIconAt{-236, 0}, kBannerIconSize{64, 64};
constexpr Vector2 kBannerNameAt{60, 0}, kBannerNameSize{520, 96};
// At 460 wide, the two buttons leave a gap of 40 between them.
constexpr Vector2 kBackAt{-250, -850}, kStartAt{250, -850}, kButtonSize{460, sizes::kButtonHeight};
constexpr float kStartFade = 0.4f;

engine::Prefab BannerTemplate(const ScenePieces& pieces) {
    // The prefab keeps this function and can run it long after `pieces` is gone, so it captures
    // the shared pictures by value and makes its own ScenePieces from the new object's runtime.
    return {"Banner", [shared = pieces.SharedPictures()](engine::SceneObject& root) {
                ScenePieces parts(root.GetRuntime(), shared);
                root.AddComponent<engine::RectTransform>().SetSizeDelta(kBannerSize);
                PlayerOrderBanner& banner = root.AddComponent<PlayerOrderBanner>();
                banner.bannerHolder = &parts.Pictures().AddTo(root, app::GamePictures::kPanel);
                banner.bannerHolder->raycastTarget = false;
                auto label = [&](const char* name, Vector2 at, Vector2 size, int fontSize) -> engine::Text& {
                    engine::Text& made = parts.Widgets().Make(name, root, at, size).AddComponent<engine::Text>();
                    made.fontSize = fontSize;
                    made.color = palette::kInk;
                    made.alignment = engine::TextAnchor::MiddleLeft;
                    made.wrap = false;
                    made.raycastTarget = false;
                    return made;
                };
                banner.playerPosition = &label("Position", kPositionAt, kPositionSize, sizes::kHeading);
                banner.playerTypeImage =
                    &parts.Picture("Type", root, kBannerIconAt, kBannerIconSize, pictures::kSeatHuman);
                banner.playerTypeImage->color = palette::kInk;
                banner.PlayerName = &label("Name", kBannerNameAt, kBannerNameSize, sizes::kBody);
            }};
}

// The face for `players` players: its segments clockwise from the pointer.
RouletteDrawer& Face(ScenePieces& pieces, engine::SceneObject& wheel, int players) {
    engine::SceneObject& face = pieces.Layer("Face " + std::to_string(players), wheel);
    face.AddComponent<engine::CanvasGroup>();
    RouletteDrawer& drawer = face.AddComponent<RouletteDrawer>();
    const float segment = 360.0f / static_cast<float>(players);
    // The middle of the unturned slice, in radians counter-clockwise from the x axis as cos and
    // sin expect. The pointer stands at 90 degrees and the slice runs clockwise from it, so 4
    // players give 90 - 45 = 45 degrees and 3 players 90 - 60 = 30.
    const float middle = (90 - segment / 2) * std::numbers::pi_v<float> / 180;
    // The pictures begin with the one for 2 players, so 4 players use index 2.
    const app::Picture& picture = pictures::kWheelSegments.at(static_cast<std::size_t>(players - 2));
    for (int i = 0; i < players; ++i) {
        engine::SceneObject& slice = pieces.Layer("Segment " + std::to_string(i), face);
        // A negative angle turns clockwise: with 3 players the slices stand at 0, -120 and -240.
        // The badge and icon are children of the slice and turn with it, so one icon position
        // serves every segment.
        slice.GetTransform().SetLocalEulerAngles({0, 0, -segment * static_cast<float>(i)});
        drawer.playersHolderImage.emplace_back(&pieces.Pictures().AddTo(slice, picture));
        // The slice covers the wheel's base, which is the button's graphic, so it must let presses
        // through.
        drawer.playersHolderImage.back()->raycastTarget = false;
        const Vector2 iconAt{kWheelSide * kIconRadius * std::cos(middle), kWheelSide * kIconRadius * std::sin(middle)};
        // The icon on a white badge, its top outward.
        engine::Image& badge = pieces.Picture("Badge", slice, iconAt, kSegmentBadgeSize, pictures::kAvatarDisc);
        // The slice's middle lies half a segment clockwise of the top, 45 degrees with 4 players,
        // and the badge leans by as much. The icon is its child and leans with it.
        badge.GetObject().GetTransform().SetLocalEulerAngles({0, 0, -segment / 2});
        engine::Image& icon = pieces.Picture("Icon", badge.GetObject(), {}, kSegmentIconSize, pictures::kSeatHuman);
        icon.color = palette::kInk;
        // Each pass adds one entry to both lists, so index i means the same segment in both, as
        // DrawRoulette needs.
        drawer.playersTypeImages.emplace_back(&icon);
    }
    // Hidden until DrawRoulette activates it, since the three faces lie in the same place.
    face.SetActive(false);
    return drawer;
}

Roulette& Wheel(ScenePieces& pieces, engine::SceneObject& parent, RoulettePanel& panel) {
    engine::SceneObject& wheel = pieces.Widgets().Make("Roulette", parent, kWheelAt, {kWheelSide, kWheelSide});
    engine::Image& base = pieces.Pictures().AddTo(wheel, pictures::kAvatarDisc);
    base.color = palette::kInk;
    engine::Button& button = wheel.AddComponent<engine::Button>();
    button.targetGraphic = &base;
    // Added before Roulette, whose Awake takes the wheel's body from this component.
    wheel.AddComponent<engine::WheelBodyComponent>(
        engine::WheelSettings{.inertia = RoulettePanelBuilder::kWheelInertia});
    Roulette& roulette = wheel.AddComponent<Roulette>();
    roulette.button = &button;
    // Five entries let the number of players serve as the index; 0 and 1 stay empty.
    roulette.rouletteDrawers.resize(5);
    for (int players = 2; players <= 4; ++players)
        roulette.rouletteDrawers[static_cast<std::size_t>(players)] = &Face(pieces, wheel, players);
    // Made after the faces so that it lies over their edges, and closed to raycasts so that
    // presses still reach the wheel's button.
    pieces.Pictures().AddTo(pieces.Layer("Rim", wheel), pictures::kWheelRim).raycastTarget = false;
    button.onClick.AddSceneListener([&panel] { panel.SpinRoulette(); });
    return roulette;
}

// The panel's look: in and out as a dialog, and a fade as the match starts.
engine::Animator& PanelAnimator(engine::SceneObject& root) {
    engine::Animator& animator = popups::DialogAnimator::AddTo(root);
    // The opacity falls in a straight line from 1 to 0 over 0.4 seconds, so it is 0.5 after 0.2.
    animator.AddState(
        {.name = "start_game",
         .clip = engine::AnimationClip{.length = kStartFade,
                                       .tracks = {{.path = "",
                                                   .property = engine::AnimatedProperty::Opacity,
                                                   .curve = engine::AnimationCurve::Linear(0, 1, kStartFade, 0)}}},
         .next = ""});
    animator.AddTransition("", "start_game", "start_game");
    return animator;
}

} // namespace

RoulettePanel& RoulettePanelBuilder::Build(ScenePieces& pieces, engine::SceneObject& parent,
                                           RoulettePanelActions actions) {
    app::WidgetFactory& widgets = pieces.Widgets();
    engine::SceneObject& root = pieces.Layer("RoulettePanel", parent);
    RoulettePanel& panel = root.AddComponent<RoulettePanel>();
    panel.roulettePanelAnim = &PanelAnimator(root);
    widgets.Label("TurnOrder_Title", root, kHeadingAt, kHeadingSize, {sizes::kTitle, palette::kOnPrimary});
    widgets.Panel("Card", root, kCardAt, kCardSize);

    engine::Image& hint = pieces.Picture("Hint", root, kHintAt, kHintSize, pictures::kHintArrow);
    hint.color = palette::kPrimary;
    // The label is a child of the arrow, so hiding the arrow when a spin starts hides the text as
    // well.
    widgets.Label("SpinWheel", hint.GetObject(), kHintLabelAt, kHintLabelSize, {sizes::kBody, palette::kInk});
    panel.throwRouletteArrow = &hint;

    panel.roulette = &Wheel(pieces, root, panel);
    // A child of the root and not of the wheel, so it stands still while the faces turn beneath
    // it.
    pieces.Picture("Pointer", root, kPointerAt, kPointerSize, pictures::kWheelPointer);

    engine::SceneObject& order = widgets.Make("Order", root, kOrderAt, kOrderSize);
    engine::VerticalLayoutGroup& layout = order.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = kOrderSpacing;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    panel.playerOrderBannerParent = &order;
    panel.playerOrdeBannerPrefab = BannerTemplate(pieces);

    widgets.SecondaryButton("Back_M", root, kBackAt, kButtonSize).onClick.AddSceneListener(std::move(actions.back));
    panel.startButton = &widgets.MainButton("Start_M", root, kStartAt, kButtonSize);
    panel.startButton->onClick.AddSceneListener(std::move(actions.start));
    root.SetActive(false);
    return panel;
}

} // namespace scenes
