/*
 * Renders a menu with a dialog over it, in three languages and two window sizes, and checks pixel
 * colours at chosen canvas points. The fixture builds the managers, then the menu, then the
 * dialog, opens the dialog and lets half a second of game time pass before a test begins. Tests
 * act through taps in canvas units, take a named screenshot and compare its pixels with the
 * palette, directly or as seen through the backdrop. They also read the state of the objects
 * behind the picture, such as the toggles and the music volume.
 */
#include "app/AudioManager.h"
#include "app/BuiltInLanguageTables.h"
#include "app/EnergyManager.h"
#include "app/GamePictures.h"
#include "app/GameSounds.h"
#include "app/LocalizationManager.h"
#include "app/Sizes.h"
#include "app/ViewController.h"
#include "app/WidgetFactory.h"
#include "app/testing/ScreenshotScene.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/ui/RectTransform.h"
#include "popups/PopUp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using app::GamePictures;
using app::Language;
using app::WidgetFactory;
using engine::Pixel;
using engine::Vector2;
namespace palette = app::palette;
namespace sizes = app::sizes;

// The test scene's layout at the reference canvas: a menu with the energy
// bar at the top, and over the dark background an options-like dialog: a
// heading, a question, the three option toggles, a main and a secondary
// button.
constexpr Vector2 kBarAt{40, 800}, kBarSize{600, 72};
constexpr Vector2 kDialogSize{920, 980};
constexpr Vector2 kCloseAt{388, 418}, kCloseIcon{56, 56};
constexpr Vector2 kHeadingAt{0, 394}, kHeadingSize{620, 64};
constexpr Vector2 kBodyAt{0, 288}, kBodySize{792, 110};
constexpr float kTogglesY = 110, kToggleSpacing = 260;
constexpr Vector2 kMainAt{0, -190}, kSecondaryAt{0, -350};
constexpr Vector2 kButtonSize{792, sizes::kButtonHeight};

// Channels must lie between 0 and 1 to fit the byte. Rounding is to the nearest step, so 0.5 gives
// 127.5 and then 128; the colour's own alpha is dropped and the pixel is opaque.
Pixel PixelOf(const engine::Color& color) {
    auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return Pixel{byte(color.r), byte(color.g), byte(color.b), 255};
}

// Within two steps in each colour channel.
testing::AssertionResult Near(Pixel actual, Pixel expected) {
    // A difference of 2 passes and 3 fails, which leaves room for rounding when colours are
    // blended; alpha is not compared.
    auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return testing::AssertionSuccess();
    // The unary plus turns each byte into an int, so the message prints numbers and not
    // characters.
    return testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                       << ") is not near (" << +expected.r << ", " << +expected.g << ", " << +expected.b
                                       << ")";
}

// The colour seen through the dark background.
Pixel Darkened(const engine::Color& color) {
    // This holds for a black backdrop, which adds no colour of its own. With an alpha of 0.5, a
    // channel of 0.8 comes through as 0.4, or 102 as a byte.
    const float through = 1 - palette::kBackdrop.a;
    return PixelOf(engine::Color(color.r * through, color.g * through, color.b * through));
}

struct Window {
    const char* name;
    int width, height;
};

struct Shot {
    Language language;
    Window window;
};

// GoogleTest accepts only letters, digits and underscores here and needs each name to differ, so
// window names have no spaces and each pair of language and window is listed once.
std::string NameOf(const testing::TestParamInfo<Shot>& info) {
    return std::string(app::LanguageName(info.param.language)) + info.param.window.name;
}

// The scene controller of the test scene: the back key closes the dialog.
struct MenuController : app::ViewController {
    popups::PopUp* dialog = nullptr;
    void AddPopUpsToList() override { AddToPopUpList(dialog); }
};

class DialogScreenshots : public testing::TestWithParam<Shot> {
protected:
    // BuildMenu has to come before BuildDialog: it creates the controller that BuildDialog stores
    // the dialog in, and it puts the veil on the canvas before the dialog that must stand above
    // it.
    DialogScreenshots() {
        engine::Runtime& runtime = scene.host.GetRuntime();
        engine::SceneObject& managers = runtime.CreateObject("Managers");
        managers.AddComponent<app::LocalizationManager>(app::LocalizationManagerOptions{
            .gameLanguage = GetParam().language, .localizationSettings = {app::BuiltInLanguageTables::Load(assets)}});
        managers.AddComponent<app::AudioManager>(
            backend,
            std::vector<app::Audio>{app::Audio("Tick", app::GameSounds::LoadClip(assets, "Audio/Effects/Tick"))},
            std::vector<app::Audio>{});
        managers.AddComponent<app::EnergyManager>(data.Path(), "1.0.0");
        BuildMenu();
        BuildDialog();
        controller->dialog->Open({});
        scene.host.RunGameSeconds(0.5); // labels filled in, the bar filled
    }

    engine::SceneObject& Stretched(const std::string& name, const engine::Color& color) {
        engine::SceneObject& object = scene.host.GetRuntime().CreateObject(name, scene.canvas);
        object.AddComponent<engine::RectTransform>().Stretch();
        object.AddComponent<engine::Image>().color = color;
        return object;
    }

    void BuildMenu() {
        Stretched("Table", palette::kTable);
        widgets.EnergyBar(*scene.canvas, kBarAt, kBarSize);
        controller = &scene.host.GetRuntime().CreateObject("Controller").AddComponent<MenuController>();
        controller->darkBackground = &Stretched("DarkBackground", palette::kBackdrop);
    }

    void BuildDialog() {
        engine::SceneObject& root = widgets.Make("Dialog", *scene.canvas, {}, kDialogSize);
        root.SetActive(false);
        controller->dialog = &root.AddComponent<popups::PopUp>();
        engine::SceneObject& panel = widgets.Panel("Panel", root, {}, kDialogSize);
        widgets.Label("Options_M", panel, kHeadingAt, kHeadingSize, WidgetFactory::kHeading);
        widgets.Label("QuitGameSaving", panel, kBodyAt, kBodySize, WidgetFactory::kBody);

        engine::SceneObject& close = widgets.Make("Close", panel, kCloseAt, {sizes::kTouchTarget, sizes::kTouchTarget});
        engine::Button& closeButton = close.AddComponent<engine::Button>();
        closeButton.targetGraphic = &close.AddComponent<engine::Image>();
        // A fully transparent graphic gives the button its whole touch area, while the smaller
        // icon inside it is all that shows.
        closeButton.targetGraphic->color = engine::Color(0, 0, 0, 0);
        pictures.AddTo(widgets.Make("Close icon", close, {}, kCloseIcon), GamePictures::kIconClose).color =
            palette::kInkSoft;

        music = &widgets.OptionToggle(app::SwapTypes::BGM, GamePictures::kIconMusic, "Music", panel,
                                      {-kToggleSpacing, kTogglesY});
        sound =
            &widgets.OptionToggle(app::SwapTypes::SFX, GamePictures::kIconSound, "SoundEffects", panel, {0, kTogglesY});
        widgets.OptionToggle(app::SwapTypes::Anim, GamePictures::kIconFastAnimation, "FastAnimation", panel,
                             {kToggleSpacing, kTogglesY});

        // The three buttons share one way out, through the controller, so the dialog and its dark
        // background go together.
        for (engine::Button* button :
             {&widgets.MainButton("Save_M", panel, kMainAt, kButtonSize),
              &widgets.SecondaryButton("DontSave_M", panel, kSecondaryAt, kButtonSize), &closeButton})
            button->onClick.AddSceneListener([this] { controller->DarkBackGroundClosePopUps(); });
    }

    std::string ShotName(const std::string& state) const {
        return "Dialog-" + state + "-" + NameOf(testing::TestParamInfo<Shot>(GetParam(), 0));
    }

    // Members are built in this order, and it matters: the pictures need the assets and the
    // scene's scale, and the widgets need the scene's runtime and the pictures.
    const engine::Resources assets{engine::Resources::DefaultAssetsFolder()};
    engine::TemporaryFolder data;
    engine::RecordingAudioBackend backend;
    app::ScreenshotScene scene{GetParam().window.width, GetParam().window.height};
    GamePictures pictures{assets, scene.fit.scale};
    WidgetFactory widgets{scene.host.GetRuntime(), pictures};
    MenuController* controller = nullptr;
    app::SpriteSwap* music = nullptr;
    app::SpriteSwap* sound = nullptr;
};

TEST_P(DialogScreenshots, TheDialogStandsOverTheDarkenedMenuInThePalettesColours) {
    scene.Tap({-kToggleSpacing, kTogglesY}); // music off
    engine::Screenshot shot = scene.Shoot(ShotName("Open"));
    EXPECT_EQ(scene.host.GetLog().Count(engine::LogLevel::Warning) + scene.host.GetLog().Count(engine::LogLevel::Error),
              0)
        << "every picture and label was found";

    // This point lies left of the panel's edge at -460 and below its bottom at -490, so only the
    // table and the veil are there.
    EXPECT_TRUE(Near(scene.At(shot, {-480, -900}), Darkened(palette::kTable))) << "the backdrop";
    // The bar runs from -260 to 340 and this point is at 300, so the colour is there only if the
    // fill reaches nearly the whole way.
    EXPECT_TRUE(Near(scene.At(shot, kBarAt + Vector2{kBarSize.x / 2 - 40, 0}), Darkened(palette::kEnergy)))
        << "the bar behind the backdrop";
    EXPECT_TRUE(Near(scene.At(shot, {-430, 214}), PixelOf(palette::kPanel))) << "the panel";
    // The point is 66 units inside the left edge of a button 792 wide, well away from the middle.
    EXPECT_TRUE(Near(scene.At(shot, kMainAt + Vector2{-330, 20}), PixelOf(palette::kPrimary))) << "the main button";
    EXPECT_TRUE(Near(scene.At(shot, kSecondaryAt + Vector2{-330, 20}), PixelOf(palette::kOnPrimary)))
        << "the secondary button, outlined";

    const Vector2 face{-60, 30};
    EXPECT_TRUE(Near(scene.At(shot, Vector2{0, kTogglesY} + face), PixelOf(palette::kPrimary))) << "sound on";
    EXPECT_FALSE(sound->offSprite->IsEnabled());
    Pixel musicFace = scene.At(shot, Vector2{-kToggleSpacing, kTogglesY} + face);
    EXPECT_GT(musicFace.r, 90) << "music off: its toggle is dimmed";
    EXPECT_FALSE(music->IsOn());
    EXPECT_FLOAT_EQ(app::AudioManager::instance()->bgmVolume(), 0.0f);
}

TEST_P(DialogScreenshots, TheSecondaryButtonClosesTheDialogAndUncoversTheFullBar) {
    scene.Tap(kSecondaryAt);
    engine::Screenshot shot = scene.Shoot(ShotName("Closed"));
    EXPECT_FALSE(controller->dialog->GetObject().IsActiveSelf());
    EXPECT_TRUE(Near(scene.At(shot, {-480, -900}), PixelOf(palette::kTable))) << "no backdrop";
    EXPECT_TRUE(Near(scene.At(shot, kBarAt + Vector2{kBarSize.x / 2 - 40, 0}), PixelOf(palette::kEnergy)))
        << "the full bar's fill";
    // At x = -140 this is 120 units in from the left end; with the sample above, at 300, it checks
    // the fill near both ends.
    EXPECT_TRUE(Near(scene.At(shot, kBarAt + Vector2{-kBarSize.x / 2 + 120, 0}), PixelOf(palette::kEnergy)))
        << "filled from its left end";
}

const Window kReference{"Reference", 1080, 1920};
// A wide window of 16 to 9 against the tall 9 to 16 of the reference, so the same canvas points
// must still land on the same parts after scaling.
const Window kSmallLandscape{"SmallLandscape", 800, 450};

// Three languages by two windows give six shots, and with two tests twelve cases.
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndWindow, DialogScreenshots,
                         testing::Values(Shot{Language::Spanish, kReference}, Shot{Language::English, kReference},
                                         Shot{Language::Portuguese, kReference},
                                         Shot{Language::Spanish, kSmallLandscape},
                                         Shot{Language::English, kSmallLandscape},
                                         Shot{Language::Portuguese, kSmallLandscape}),
                         NameOf);

} // namespace
