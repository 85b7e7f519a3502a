#pragma once
// The options dialog of the main menu and of the match: the music, sound and
// fast-animation toggles, the rules panel and a return button that quits the
// application in the main menu and, in a match, asks whether to save before
// leaving to the main menu. It shows itself at once, never waiting in the
// pop-up queue. The toggles sound at once; only saving stores them. A saved
// match that cannot be written is reported in the save question and the
// match stays open, with the store as it was.

#include "app/SpriteSwap.h"
#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"
#include "popups/SavePopup.h"

#include <functional>
#include <string>

namespace popups {

class OptionsPopUp : public PopUp {
public:
    // ---- Set when the scene is built
    engine::Ref<app::SpriteSwap> animationButton, soundButton, musicButton;
    engine::Ref<engine::Button> returnButton;
    engine::Ref<engine::Text> returnButtonText;
    engine::Ref<engine::Text> GoToMainMenuText;
    engine::Ref<engine::Button> btn_save, btn_dontSave;
    engine::Ref<engine::SceneObject> rulesPopUp;
    engine::Ref<SavePopup> savePopUp;
    engine::Ref<engine::SceneObject> optionsLayout;
    engine::Ref<engine::Animator> OptionsPopUpAnim;
    // Shown in the save question when the saved match could not be written.
    engine::Ref<engine::SceneObject> saveFailedNotice;
    // Sends an analytics match event (2 "Match:Quit", 4 "Match:Pause").
    std::function<void(int type)> matchEvent;

    // Raised after the settings were stored and applied.
    base::Event<> OnSavingChanges;

    void Open(Action action) override;
    void SetButtonsStates();
    void OpenRulesPopUp();
    void CloseSavingChanges();
    void ClosePopUp() { ClosePopUp({}); }
    void ClosePopUp(Action then);
    // False, with the failure shown and the match kept, when the saved match
    // cannot be written.
    bool BackToMainMenu(bool saveGame);

    // Wires the return button for the active scene.
    void Start() override;

private:
    void WriteReturnText(const std::string& key);
    void ShowSaveQuestion();
    // Stores the current match under the saved-match key and writes the store;
    // on a failure the key goes back to what it held.
    bool StoreSavedMatch();
    void SaveAndLeave();
    void LeaveWithoutSaving();
};

} // namespace popups
