/*
 * Handles the main menu's actions, from start-up to leaving for another scene. Awake and Start
 * prepare the buttons, the sound and the login panel; play and continue then share the leaving_
 * flag, so whichever succeeds first blocks the other. The saved match is parsed and given to the
 * game manager before the match scene is loaded.
 */
#include "scenes/MainMenuController.h"

#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "core/DocumentError.h"
#include "core/DocumentReader.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "online/AnalyticsManager.h"
#include "scenes/Sound.h"

#include <string>

namespace scenes {
namespace {

// The analytics' "Match:Resume".
constexpr int kMatchResume = 3;

} // namespace

void MainMenuController::Awake() {
    if (continueButton)
        continueButton->GetObject().SetActive(engine::Preferences::Current().HasKey(GameManager::SAVED_GAME_KEY));
}

void MainMenuController::Start() {
    ViewController::Start();
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->ApplyVolumeSettings();
    if (panelLogin) {
        panelLogin->SuscribeToLogInManager();
        panelLogin->Init();
    }
}

void MainMenuController::PlayGame() {
    // Taps that arrive between the request for the next scene and the change itself end here,
    // without a sound.
    if (leaving_) return;
    leaving_ = true;
    ForcePlaySfx("Play");
    if (GameManager* manager = GameManager::instance()) manager->LoadScene(GameManager::SCENE_SELECTION_KEY);
}

void MainMenuController::Continue() {
    if (leaving_) return;
    ForcePlaySfx("Selected3");
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    const std::string saved = engine::Preferences::Current().GetString(GameManager::SAVED_GAME_KEY);
    // Parsing and SetGame share one try block, so a document error from either leads to the same
    // notice.
    try {
        manager->SetGame(DocumentReader::Parse("saved match", saved));
    } catch (const DocumentError& error) {
        // The stored text stays for a later version or a look by hand.
        engine::Log::Error(std::string("The saved match cannot be continued: ") + error.what());
        // leaving_ is still false here, so play and continue keep working after a refusal.
        if (refusedNotice) refusedNotice->SetActive(true);
        return;
    }
    // Set only once the match has been accepted.
    leaving_ = true;
    if (continueButton) continueButton->SetInteractable(false);
    manager->LoadScene(GameManager::SCENE_GAME_KEY);
    if (online::AnalyticsManager* analytics = online::AnalyticsManager::instance()) analytics->MatchEvent(kMatchResume);
}

void MainMenuController::HideRefusedNotice() {
    if (refusedNotice) refusedNotice->SetActive(false);
}

void MainMenuController::DarkBackGroundClosePopUps() {
    ForcePlaySfx("Die");
    if (!optionsPopUp) return;
    // The background's state decides the direction: shown means a dialog is open, so the base
    // class closes it.
    if (darkBackground && darkBackground->IsActiveSelf()) {
        ViewController::DarkBackGroundClosePopUps();
        return;
    }
    if (darkBackground) darkBackground->SetActive(true);
    // Subscribed before opening, so the background goes away however the dialog comes to be
    // closed.
    optionsPopUp->OnPopUpClose.Subscribe(this, [this] {
        if (darkBackground) darkBackground->SetActive(false);
    });
    optionsPopUp->Open({});
}

void MainMenuController::ShowLogin() {
    if (panelLogin) panelLogin->OpenLoginPanel();
}

} // namespace scenes
