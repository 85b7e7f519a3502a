/*
 * Builds the options dialog as one card with two alternating areas below its title band: the
 * toggles with their buttons, and the save question. It creates the widgets, hands them to
 * OptionsPopUp through its fields and wires only the save and close buttons. The return button and
 * the two answers get their actions from OptionsPopUp at run time.
 */
#include "popups/OptionsPopUpBuilder.h"

#include "app/Palette.h"
#include "app/QuitButton.h"
#include "app/Sizes.h"

namespace popups {
namespace {

namespace palette = app::palette;
namespace sizes = app::sizes;
using engine::Vector2;

// ---- Layout, in canvas units of the reference canvas.
constexpr Vector2 kCard{860, 1100};
constexpr float kBand = 170;
constexpr float kInner = kCard.x - 2 * sizes::kMargin;
// Centres the title in the band: (1100 - 170) / 2 = 465, so the band's top edge meets the card's
// at 550.
constexpr Vector2 kTitleAt{0, (kCard.y - kBand) / 2}, kTitle{kInner, kBand};
constexpr Vector2 kLayoutAt{0, 200}, kLayout{kInner, 300};
constexpr float kToggleStep = 260;
constexpr Vector2 kWideButton{kInner, sizes::kButtonHeight};
constexpr Vector2 kSaveAt{0, -80}, kReturnAt{0, -240}, kCloseAt{0, -400};
// Fills the card below the band: 930 high and moved down by 85, it ends at -85 - 465 = -550, the
// card's lower edge.
constexpr Vector2 kQuestionAt{0, -kBand / 2}, kQuestion{kCard.x, kCard.y - kBand};
constexpr Vector2 kQuestionTextAt{0, 200}, kQuestionText{kInner, 360};
constexpr Vector2 kYesAt{0, -100}, kNoAt{0, -260};
constexpr Vector2 kFailedAt{0, -385}, kFailed{kInner, 110};

constexpr app::LabelStyle kOnBand{sizes::kTitle, palette::kOnPrimary};
constexpr app::LabelStyle kQuestionStyle{sizes::kHeading, palette::kInk};
constexpr app::LabelStyle kFailedStyle{sizes::kSmall, palette::kNegative};

} // namespace

OptionsPopUp& OptionsPopUpBuilder::Build(engine::SceneObject& canvas, DialogParts& parts) {
    app::WidgetFactory& widgets = parts.widgets;
    DialogCard made = parts.Card("OptionsPopUp", canvas, {}, kCard);
    OptionsPopUp& popUp = made.root.AddComponent<OptionsPopUp>();
    // Has to be on the same object as OptionsPopUp, which looks for it there when quitting.
    made.root.AddComponent<app::QuitButton>();
    popUp.OptionsPopUpAnim = &made.animator;
    engine::SceneObject& card = made.card;

    parts.Band(card, kCard, kBand, palette::kPrimary);
    widgets.Label("Options_M", card, kTitleAt, kTitle, kOnBand);

    engine::SceneObject& layout = widgets.Make("Toggles", card, kLayoutAt, kLayout);
    popUp.optionsLayout = &layout;
    popUp.musicButton =
        &widgets.OptionToggle(app::SwapTypes::BGM, app::GamePictures::kIconMusic, "Music", layout, {-kToggleStep, 0});
    popUp.soundButton =
        &widgets.OptionToggle(app::SwapTypes::SFX, app::GamePictures::kIconSound, "SoundEffects", layout, {0, 0});
    popUp.animationButton = &widgets.OptionToggle(app::SwapTypes::Anim, app::GamePictures::kIconFastAnimation,
                                                  "FastAnimation", layout, {kToggleStep, 0});

    // Button positions are given for the card, but the parent is the layout, so its offset is
    // taken off: -80 - 200 = -280. As children of the layout, the buttons disappear with it when
    // the question opens.
    engine::Button& save = widgets.MainButton("Save_M", layout, kSaveAt - kLayoutAt, kWideButton);
    save.onClick.AddSceneListener([&popUp] {
        // Saving must come first, because closing reapplies the stored volumes and would bring
        // back the old ones.
        popUp.CloseSavingChanges();
        popUp.ClosePopUp();
    });
    popUp.returnButton = &widgets.SecondaryButton("BackToMainMenu", layout, kReturnAt - kLayoutAt, kWideButton);
    // Kept because the text depends on the scene; the key given above is only the starting one.
    popUp.returnButtonText = &DialogParts::LabelOf(*popUp.returnButton);
    engine::Button& close = widgets.SecondaryButton("Close_M", layout, kCloseAt - kLayoutAt, kWideButton);
    close.onClick.AddSceneListener([&popUp] { popUp.ClosePopUp(); });

    engine::SceneObject& question = widgets.Make("Save question", card, kQuestionAt, kQuestion);
    SavePopup& savePopUp = question.AddComponent<SavePopup>();
    popUp.savePopUp = &savePopUp;
    popUp.subPopUps = {&savePopUp};
    popUp.GoToMainMenuText = &parts.Text("Question", question, kQuestionTextAt, kQuestionText, kQuestionStyle);
    popUp.btn_save = &widgets.MainButton("Save_M", question, kYesAt, kWideButton);
    popUp.btn_dontSave = &widgets.SecondaryButton("DontSave_M", question, kNoAt, kWideButton);
    popUp.saveFailedNotice = &widgets.Label("SaveFailed", question, kFailedAt, kFailed, kFailedStyle).GetObject();
    // Hidden separately from the question, so opening the question does not show the failure as
    // well.
    popUp.saveFailedNotice->SetActive(false);
    question.SetActive(false);
    return popUp;
}

} // namespace popups
