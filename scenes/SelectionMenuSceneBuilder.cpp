/*
 * Builds the set-up scene and connects it to its controller: panels, animators and chooser
 * templates go into the controller's fields, and button presses come back as calls to its methods.
 * The controller is created first because the handlers refer to it. Objects are made in drawing
 * order, seats first and then the rules and the wheel over them.
 */
#include "scenes/SelectionMenuSceneBuilder.h"

#include "app/Palette.h"
#include "app/ShippedDocuments.h"
#include "app/Sizes.h"
#include "engine/runtime/Runtime.h"
#include "scenes/PlayerTypeSelectorBuilder.h"
#include "scenes/RoulettePanelBuilder.h"
#include "scenes/RulesPanelBuilder.h"
#include "scenes/SceneCanvas.h"
#include "scenes/ScenePictures.h"
#include "scenes/SeatBuilder.h"
#include "scenes/SelectionMenuController.h"

#include <array>

namespace scenes {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// Layout at the reference canvas: the seats two by two, in seat order.
constexpr Vector2 kHeadingAt{0, 830}, kHeadingSize{700, 90};
constexpr Vector2 kBackAt{-450, 830};
// With seats of 470 by 580, centres 500 apart leave 30 between columns, and rows 620 apart leave
// 40. The outer edges lie at 485, inside the 540 that half of a 1080 wide canvas gives.
constexpr std::array<Vector2, 4> kSeatsAt{{{-250, 420}, {250, 420}, {-250, -200}, {250, -200}}};
// The seats a visit starts with (the set-up turns seat 2 into a computer player).
constexpr std::array<PlayerSelectState, 4> kSeatsAtStart{PlayerSelectState::HUMAN_PLAYER,
                                                         PlayerSelectState::HUMAN_PLAYER, PlayerSelectState::NON_PLAYER,
                                                         PlayerSelectState::NON_PLAYER};
constexpr Vector2 kHintAt{0, -600}, kHintSize{940, 80};
// Centred under the two columns of seats; at 460 wide the buttons stand 40 apart.
constexpr Vector2 kRulesAt{-250, -850}, kNextAt{250, -850}, kButtonSize{460, sizes::kButtonHeight};
const engine::Color kBlockColor(0, 0, 0, 0.35f);

void SeatPanel(SceneCanvas& canvas, SelectionMenuController& controller) {
    app::WidgetFactory& widgets = canvas.Widgets();
    engine::SceneObject& panel = canvas.Layer("SelectionPanel", canvas.Root());
    controller.selectionPanel = &panel;
    widgets.Label("NewMatch_Title", panel, kHeadingAt, kHeadingSize, {sizes::kTitle, palette::kOnPrimary});
    // Takes the same route as the back key, so both leave the set-up alike.
    canvas.IconButton("Back", panel, kBackAt, sizes::kTouchTarget, app::GamePictures::kIconBack, palette::kOnPrimary)
        .onClick.AddSceneListener([&controller] { controller.DarkBackGroundClosePopUps(); });

    engine::SceneObject& seats = canvas.Layer("Seats", panel);
    controller.playersLayout = &seats;
    // The list is filled in index order, so position and playerIndex agree; the controller's start
    // relies on this when it picks entry 1 as seat 2.
    for (int index = 0; index < static_cast<int>(kSeatsAt.size()); ++index)
        controller.playerSelectPrefabs.emplace_back(
            &SeatBuilder::Build(canvas, seats, index, kSeatsAt[static_cast<std::size_t>(index)],
                                kSeatsAtStart[static_cast<std::size_t>(index)]));
    // Over the seats and under an open chooser.
    engine::SceneObject& block = canvas.Backdrop("BlockPanel", seats, kBlockColor);
    engine::Button& blockButton = block.AddComponent<engine::Button>();
    blockButton.onClick.AddSceneListener([&controller] { controller.BlockPanelClose(); });
    controller.blockPanel = &block;

    widgets.Label("SeatsHint", panel, kHintAt, kHintSize, {sizes::kSmall, palette::kOnPrimary});
    widgets.SecondaryButton("Rules_M", panel, kRulesAt, kButtonSize).onClick.AddSceneListener([&controller] {
        controller.OpenRulesPanel();
    });
    // Kept by the controller, which enables or disables it as the seats change.
    controller.startButton = &widgets.MainButton("Next_M", panel, kNextAt, kButtonSize);
    controller.startButton->onClick.AddSceneListener([&controller] { controller.OpenRoulettePanel(); });
}

} // namespace

void SelectionMenuSceneBuilder::Build(engine::Scene& scene, const GameSceneContext& context) {
    engine::Runtime& runtime = scene.GetRuntime();
    // Lives only during this call, so the handlers hold on to the controller and not to the
    // canvas.
    SceneCanvas canvas(runtime, context);
    SelectionMenuController& controller =
        runtime.CreateObject("SelectionMenuController")
            .AddComponent<SelectionMenuController>(app::ShippedDocuments(context.resources));
    controller.darkBackground = &canvas.Backdrop("DarkBackground", canvas.Root(), palette::kBackdrop);

    SeatPanel(canvas, controller);
    // The rules go back straight through OpenSelectionPanel, which does nothing if the seats are
    // already in front.
    RulesPanel& rules =
        RulesPanelBuilder::Build(canvas, canvas.Root(), [&controller] { controller.OpenSelectionPanel(); });
    controller.rulesPanel = &rules;
    controller.rulesPanelAnim = rules.GetObject().GetComponent<engine::Animator>();
    // Going back from the wheel takes its own method, since the wheel must be reset first and a
    // start under way must not be interrupted.
    RoulettePanel& wheel = RoulettePanelBuilder::Build(canvas, canvas.Root(),
                                                       {.back = [&controller] { controller.BackToSelectionPanel(); },
                                                        .start = [&controller] { controller.StartGame(); }});
    controller.roulettePanel = &wheel;
    controller.roulettePanelAnim = wheel.roulettePanelAnim;
    // Two templates, one for each column of seats; SelectPlayerType picks between them by the
    // parity of the seat's index.
    controller.playerTypeSelectPrefab_Left = PlayerTypeSelectorBuilder::Template(canvas, ChooserSide::Left);
    controller.playerTypeSelectPrefab_Right = PlayerTypeSelectorBuilder::Template(canvas, ChooserSide::Right);
}

} // namespace scenes
