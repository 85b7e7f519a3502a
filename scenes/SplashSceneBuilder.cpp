/*
 * Fills the start-up scene: first the app-wide services, then the component that decides when to
 * leave, then the pictures and labels shown meanwhile. The visible parts hang from one canvas root
 * and take no part in that decision.
 */
#include "scenes/SplashSceneBuilder.h"

#include "app/LoadingPanel.h"
#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/runtime/Runtime.h"
#include "scenes/SceneCanvas.h"
#include "scenes/ScenePictures.h"
#include "scenes/ServiceObjects.h"
#include "scenes/Splash.h"

namespace scenes {
namespace {

// Layout at the reference canvas.
constexpr engine::Vector2 kLogoAt{0, 300}, kLogoSize{600, 600};
constexpr engine::Vector2 kTitleAt{0, -90}, kTitleSize{900, 150};
constexpr int kTitleFont = 120;
constexpr engine::Vector2 kSpinnerAt{0, -560}, kSpinnerSize{120, 120};
constexpr engine::Vector2 kLoadingAt{0, -690}, kLoadingSize{800, 60};

} // namespace

void SplashSceneBuilder::Build(engine::Scene& scene, const GameSceneContext& context) {
    engine::Runtime& runtime = scene.GetRuntime();
    // The services must exist before Splash, which looks up the localization and starts the remote
    // values; without a localization it would go on with no language table.
    ServiceObjects::Build(runtime, context);
    runtime.CreateObject("Splash").AddComponent<Splash>(context.remoteValuesWait);

    SceneCanvas canvas(runtime, context);
    canvas.Picture("Logo", canvas.Root(), kLogoAt, kLogoSize, pictures::kLogo);
    canvas.Widgets().Label("GameTitle", canvas.Root(), kTitleAt, kTitleSize, {kTitleFont, app::palette::kOnPrimary});
    engine::Image& spinner =
        canvas.Picture("Loading icon", canvas.Root(), kSpinnerAt, kSpinnerSize, app::GamePictures::kSpinner);
    // The loading component sits on the spinner's own object and is handed that image to work on.
    spinner.GetObject().AddComponent<app::LoadingPanel>().loadingIcon = &spinner;
    canvas.Widgets().Label("Loading", canvas.Root(), kLoadingAt, kLoadingSize,
                           {app::sizes::kSmall, app::palette::kOnPrimary});
}

} // namespace scenes
