/*
 * Runs the options dialog: it shows the toggles from the current settings, stores them on request,
 * and leaves the scene through the return button. Start decides by scene whether that button quits
 * or opens the save question, whose two buttons lead to SaveAndLeave or LeaveWithoutSaving. Both
 * go through BackToMainMenu, which stores or deletes the saved match and then asks for the menu
 * scene. That change comes at the end of the frame, so the code after it can still use the running
 * match. Closing reapplies the stored volumes, which undoes toggles that were not saved.
 */
#include "popups/OptionsPopUp.h"

#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "app/LocalizedText.h"
#include "app/QuitButton.h"
#include "core/GameConfig.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "popups/DialogTexts.h"
#include "popups/PlayingTime.h"

#include <optional>
#include <string>
#include <utility>

namespace popups {
namespace {

engine::PreferenceStore& Prefs() { return engine::Preferences::Current(); }

void ApplyStoredVolumes() {
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->ApplyVolumeSettings();
}

// Takes away what code added to the button and adds the one action.
void Rewire(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    // Clearing first makes repeated wiring harmless: opening the save question twice still leaves
    // one action per button, not two.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

} // namespace

// The action passed in is ignored and never called. The toggles' layout is shown again because the
// save question hides it.
void OptionsPopUp::Open(Action) {
    isOpen = true;
    GetObject().SetActive(true);
    dialog::Show(optionsLayout, true);
    dialog::Play("FbAlert");
    SetButtonsStates();
}

void OptionsPopUp::SetButtonsStates() {
    // Fast animation has no stored value to read here; it counts as on whenever the time scale is
    // not exactly 1.
    if (animationButton) animationButton->SetSprite(GetRuntime().GetTime().GetTimeScale() != 1.0f);
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    if (soundButton) soundButton->SetSprite(manager->GetSFXVolumeValue() > 0);
    if (musicButton) musicButton->SetSprite(manager->GetBGMVolumeValue() > 0);
}

// The label's own localization may run after this in the same frame.
void OptionsPopUp::WriteReturnText(const std::string& key) {
    if (!returnButtonText) return;
    if (auto* label = returnButtonText->GetObject().GetComponent<app::LocalizedText>()) label->Key = key;
    returnButtonText->SetText(dialog::Localized(key));
}

// In a scene other than these two, the return button and its text stay as they were built.
void OptionsPopUp::Start() {
    const std::string& scene = GetRuntime().GetActiveSceneName();
    if (scene == GameManager::SCENE_MAINMENU_KEY) {
        Rewire(returnButton, [this] {
            engine::Log::Info("Close Game");
            dialog::Play("PlayerList");
            if (auto* quit = GetObject().GetComponent<app::QuitButton>()) quit->Quit();
        });
        WriteReturnText("Quit_M");
    } else if (scene == GameManager::SCENE_GAME_KEY) {
        Rewire(returnButton, [this] { ShowSaveQuestion(); });
        // The wording warns about an existing saved match. It is chosen once here, not each time
        // the question opens.
        dialog::Write(GoToMainMenuText,
                      dialog::Localized(Prefs().HasKey(GameManager::SAVED_GAME_KEY) ? "QuitGameSaving_SaveGameExist"
                                                                                    : "QuitGameSaving"));
        WriteReturnText("BackToMainMenu");
    }
}

void OptionsPopUp::ShowSaveQuestion() {
    dialog::Play("PlayerList");
    dialog::Show(savePopUp, true);
    // Hides a failure left over from an earlier try.
    dialog::Show(saveFailedNotice, false);
    dialog::Show(optionsLayout, false);
    // The back key closes the question alone: the toggles come back.
    if (savePopUp && !savePopUp->IsSucriptedToPopUpClose(this))
        savePopUp->OnPopUpClose.Subscribe(this, [this] { dialog::Show(optionsLayout, true); });
    Rewire(btn_save, [this] { SaveAndLeave(); });
    Rewire(btn_dontSave, [this] { LeaveWithoutSaving(); });
}

void OptionsPopUp::OpenRulesPopUp() {
    dialog::Play("PlayerList");
    dialog::Show(rulesPopUp, true);
}

// Without a running match there is nothing to write, and that counts as success so that leaving
// can go on. The old value is an optional in order to tell a missing key from an empty text: on
// failure the first is deleted again, the second written back.
bool OptionsPopUp::StoreSavedMatch() {
    GameManager* manager = GameManager::instance();
    if (!manager || !manager->game) return true;
    const std::optional<std::string> before =
        Prefs().HasKey(GameManager::SAVED_GAME_KEY) ? std::optional(Prefs().GetString(GameManager::SAVED_GAME_KEY))
                                                    : std::nullopt;
    Prefs().SetString(GameManager::SAVED_GAME_KEY, manager->game->SaveGame().dump());
    if (Prefs().Save()) return true;
    if (before)
        Prefs().SetString(GameManager::SAVED_GAME_KEY, *before);
    else
        Prefs().DeleteKey(GameManager::SAVED_GAME_KEY);
    return false;
}

bool OptionsPopUp::BackToMainMenu(bool saveGame) {
    GameManager* manager = GameManager::instance();
    if (saveGame) {
        dialog::Play("PlayerList");
        // A failed save returns before the listeners are removed and before the event is sent, so
        // the player can press either button again.
        if (!StoreSavedMatch()) {
            dialog::Show(saveFailedNotice, true);
            return false;
        }
        if (matchEvent) matchEvent(4);
    } else {
        dialog::Play("Close");
        if (matchEvent) matchEvent(2);
        Prefs().DeleteKey(GameManager::SAVED_GAME_KEY);
    }
    // The scene changes at the end of the frame: a second press must not leave twice.
    for (const auto& button : {btn_save, btn_dontSave})
        if (button) button->onClick.RemoveAllListeners();
    Game::UnSuscribeEventFromGame();
    if (manager) manager->LoadScene(GameManager::SCENE_MAINMENU_KEY);
    return true;
}

// Adds the time since the match started to the stored total, taking a missing total as 0. A failed
// save returns first, so retrying does not count the same time twice.
void OptionsPopUp::SaveAndLeave() {
    if (!BackToMainMenu(true)) return;
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    const int stored = Prefs().HasKey(GameManager::MATCH_DURATION) ? Prefs().GetInt(GameManager::MATCH_DURATION) : 0;
    Prefs().SetInt(GameManager::MATCH_DURATION,
                   AddPlayingTime(stored, manager->startGameTime.instant, GetRuntime().GetClock().UtcNow()));
}

// The result is not checked because leaving without saving cannot fail. The match still exists
// after that call, so its rules can be set to these fixed values and stored as the configuration.
void OptionsPopUp::LeaveWithoutSaving() {
    BackToMainMenu(false);
    GameManager* manager = GameManager::instance();
    if (manager && manager->game) {
        GameConfig& rules = manager->game->GetGameConfig();
        rules.SetRuleState(GameConfig::TRICK_DICE, true);
        rules.SetRuleState(GameConfig::ONE_TIME_HALF_PAY, true);
        rules.SetRuleState(GameConfig::FREE_BUILDING, true);
        rules.SetRuleState(GameConfig::START_WITH_PROPERTIES, false);
        rules.SetRuleState(GameConfig::SALARY_TILE_EFFECT_KEY, std::int32_t{0});
        Prefs().SetString(GameManager::GAMECONFIG_KEY, rules.GetJson().dump());
    }
    Prefs().DeleteKey(GameManager::MATCH_DURATION);
}

// Stores the toggles but does not close the dialog, whatever the name suggests; the caller does
// that next. Volumes become 1 or 0, so a value in between, which shows as on, is saved as 1.
void OptionsPopUp::CloseSavingChanges() {
    dialog::Play("PlayerList");
    if (GameManager* manager = GameManager::instance()) {
        if (musicButton) manager->SetBGMVolumeValue(musicButton->IsOn() ? 1 : 0);
        if (soundButton) manager->SetSFXVolumeValue(soundButton->IsOn() ? 1 : 0);
        if (animationButton)
            manager->SetPlayersTranslateSpeed(animationButton->IsOn() ? GameManager::PLAYER_TRANSLATE_FAST_SPEED
                                                                      : GameManager::PLAYER_TRANSLATE_DEFAULT_SPEED);
    }
    // Must follow the setters above, since it applies what is stored.
    ApplyStoredVolumes();
    if (OnSavingChanges.HasSubscribers()) OnSavingChanges.Raise();
}

void OptionsPopUp::ClosePopUp(Action then) {
    if (IsInvoking("ClosePopUp")) return; // a second tap while closing
    dialog::Play("Close");
    float wait = 0;
    // The delay is the length of the state playing now, read before the trigger below can change
    // it. Without a ready animator it is 0.
    if (OptionsPopUpAnim && OptionsPopUpAnim->IsInitialized()) wait = OptionsPopUpAnim->GetCurrentStateInfo().length;
    ApplyStoredVolumes();
    const bool rulesShown = rulesPopUp && rulesPopUp->IsActiveInHierarchy();
    // With the rules panel open, the closing animation is left out, but the delay still applies.
    if (OptionsPopUpAnim && OptionsPopUpAnim->IsInitialized() && !rulesShown) OptionsPopUpAnim->SetTrigger("out");
    // Uses the same name as the check at the top, which is how a second tap is noticed. The
    // follow-up action runs only after the dialog has closed.
    Invoke("ClosePopUp", wait, [this, then = std::move(then)] {
        PopUp::Close();
        if (then) then();
    });
}

} // namespace popups
