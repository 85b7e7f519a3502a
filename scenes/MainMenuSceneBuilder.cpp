/*
 * Builds the main menu on one canvas and connects its buttons to the controller. Play takes a
 * detour: the button asks the energy bar, and the bar's start event calls the controller. The
 * login panel is built late, so the buttons and the name text it works with are made first and
 * handed to it afterwards. The button handlers capture references to scene components, so these
 * must live as long as the buttons do.
 */
#include "scenes/MainMenuSceneBuilder.h"

#include "app/EnergyBarController.h"
#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/runtime/Runtime.h"
#include "app/LocalizationManager.h"
#include "engine/ui/LayoutGroup.h"
#include "online/LoginManager.h"
#include "online/PanelLoginBuilder.h"
#include "popups/DialogParts.h"
#include "popups/OptionsPopUpBuilder.h"
#include "scenes/MainMenuController.h"
#include "scenes/SceneCanvas.h"
#include "scenes/ScenePictures.h"

namespace scenes {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// Layout at the reference canvas.
constexpr Vector2 kBarAt{-130, 830}, kBarSize{560, 72};
constexpr Vector2 kOptionsAt{430, 830};
constexpr Vector2 kLogoAt{0, 380}, kLogoSize{560, 560};
constexpr Vector2 kTitleAt{0, 20}, kTitleSize{900, 150};
constexpr int kTitleFont = 120;
// The column's centre lies below the middle of the canvas and its buttons are as wide as the
// column, 720 units.
constexpr Vector2 kButtonsAt{0, -430}, kButtonsSize{720, 520};
constexpr Vector2 kButtonSize{720, sizes::kButtonHeight};
constexpr float kButtonSpacing = 36;
constexpr Vector2 kNicknameAt{0, -120}, kNicknameSize{900, 70};
constexpr Vector2 kNoticeSize{880, 560};
constexpr Vector2 kNoticeTextAt{0, 90}, kNoticeTextSize{760, 260};
constexpr Vector2 kNoticeButtonAt{0, -170}, kNoticeButtonSize{600, sizes::kButtonHeight};

// Builds the notice as a card on its own backdrop, so that one SetActive on the returned object
// shows or hides both. Accepting hides it through the controller, which gets the returned object
// as refusedNotice.
engine::SceneObject& RefusedNotice(SceneCanvas& canvas, MainMenuController& controller) {
    engine::SceneObject& notice = canvas.Backdrop("SavedMatchRefused", canvas.Root(), palette::kBackdrop);
    engine::SceneObject& card = canvas.Widgets().Panel("Notice", notice, {}, kNoticeSize);
    canvas.Widgets().Label("SavedMatchRefused", card, kNoticeTextAt, kNoticeTextSize, app::WidgetFactory::kBody);
    canvas.Widgets()
        .MainButton("Accept_M", card, kNoticeButtonAt, kNoticeButtonSize)
        .onClick.AddSceneListener([&controller] { controller.HideRefusedNotice(); });
    return notice;
}

// The login panel, branded for the language: the Portuguese brand for
// Portuguese, the Spanish one otherwise.
online::PanelLogin& LoginPanel(SceneCanvas& canvas, const GameSceneContext& context) {
    const app::LocalizationManager* localization = app::LocalizationManager::Instance();
    // Without a localization manager this is false, so the Spanish brand is used.
    const bool portuguese = localization && localization->CURRENT_LANG == "Portuguese";
    const online::LoginManager* login = online::LoginManager::instance();
    online::PanelLoginBuilder builder(canvas.GetRuntime(), canvas.Pictures());
    return builder.Build(canvas.Root(),
                         {.brandSitePortuguese = context.services.brandSitePortuguese,
                          .brandSiteSpanish = context.services.brandSiteSpanish,
                          .registrationPage = context.services.registrationPage,
                          .socialGraphUrl = context.services.socialGraphUrl,
                          .http = context.http},
                         portuguese ? online::UrlType::Tallorina : online::UrlType::Tallorin,
                         login && login->IsSocialLoginAvailable());
}

} // namespace

void MainMenuSceneBuilder::Build(engine::Scene& scene, const GameSceneContext& context) {
    engine::Runtime& runtime = scene.GetRuntime();
    SceneCanvas canvas(runtime, context);
    app::WidgetFactory& widgets = canvas.Widgets();
    // Made before the widgets because their handlers capture it by reference; its own fields are
    // filled in as the parts appear.
    MainMenuController& controller = runtime.CreateObject("MainMenuController").AddComponent<MainMenuController>();

    app::EnergyBarController& bar = widgets.EnergyBar(canvas.Root(), kBarAt, kBarSize);
    // This is the one place in the menu where PlayGame is connected. Without it the play button
    // would reach the bar and go no further.
    bar.StartGameModeEvent = {[&controller] { controller.PlayGame(); }};
    canvas
        .IconButton("Options", canvas.Root(), kOptionsAt, sizes::kTouchTarget, app::GamePictures::kIconOptions,
                    palette::kOnPrimary)
        .onClick.AddSceneListener([&controller] { controller.DarkBackGroundClosePopUps(); });

    canvas.Picture("Logo", canvas.Root(), kLogoAt, kLogoSize, pictures::kLogo);
    widgets.Label("GameTitle", canvas.Root(), kTitleAt, kTitleSize, {kTitleFont, palette::kOnPrimary});

    // A hidden continue button leaves no gap in the column.
    engine::SceneObject& column = widgets.Make("Buttons", canvas.Root(), kButtonsAt, kButtonsSize);
    engine::VerticalLayoutGroup& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = kButtonSpacing;
    // Buttons stack from the top, so a hidden one moves those below it up and leaves the free
    // space at the bottom.
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // Goes to the energy bar and not straight to the controller, so the bar decides whether a
    // match may start.
    widgets.MainButton("Play_M", column, {}, kButtonSize).onClick.AddSceneListener([&bar] {
        bar.CheckIfEnergyEnough(0);
    });
    engine::Button& continueButton = widgets.SecondaryButton("Continue_M", column, {}, kButtonSize);
    continueButton.onClick.AddSceneListener([&controller] { controller.Continue(); });
    // Awake reads this reference to show or hide the button, so it has to be set before Awake
    // runs; an unset one is skipped there.
    controller.continueButton = &continueButton;
    // The login and logout buttons are both made in the column. Their objects go to the login
    // panel below, so the panel can reach them.
    engine::Button& login = widgets.SecondaryButton("LogIn_M", column, {}, kButtonSize);
    login.onClick.AddSceneListener([&controller] { controller.ShowLogin(); });
    engine::Button& logout = widgets.SecondaryButton("LogOut_M", column, {}, kButtonSize);
    // A bare text component, not a label like the title: its content is the player's name, and the
    // login panel receives it as playerName.
    engine::Text& nickname =
        widgets.Make("Nickname", canvas.Root(), kNicknameAt, kNicknameSize).AddComponent<engine::Text>();
    nickname.fontSize = sizes::kBody;
    nickname.color = palette::kOnPrimary;
    nickname.alignment = engine::TextAnchor::MiddleCenter;
    // The text is wider than the button column, so it must not catch presses meant for what lies
    // behind it.
    nickname.raycastTarget = false;

    // Made before the options dialog, the login panel and the notice, which come later on the same
    // canvas.
    controller.darkBackground = &canvas.Backdrop("DarkBackground", canvas.Root(), palette::kBackdrop);
    popups::DialogParts parts(widgets, canvas.Pictures());
    controller.optionsPopUp = &popups::OptionsPopUpBuilder::Build(canvas.Root(), parts);
    online::PanelLogin& panel = LoginPanel(canvas, context);
    panel.LogInBtn = &login.GetObject();
    panel.LogOutBtn = &logout.GetObject();
    panel.playerName = &nickname;
    // Connected here and not where the button is made, because the handler needs the finished
    // panel.
    logout.onClick.AddSceneListener([&panel] { panel.OpenCloseSessionPanel(); });
    controller.panelLogin = &panel;
    // The notice brings its own backdrop, so it does not touch the dark background that tells the
    // controller whether the options are open.
    controller.refusedNotice = &RefusedNotice(canvas, controller);
}

} // namespace scenes
