#pragma once
// The options dialog of the main menu and of the match: the music, sound and
// fast-animation toggles, the rules panel and a return button that quits the
// application in the main menu and, in a match, asks whether to save before
// leaving to the main menu. It shows itself at once, never waiting in the
// pop-up queue. The toggles sound at once; only saving stores them.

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
    void BackToMainMenu(bool saveGame);

    // Wires the return button for the active scene.
    void Start() override;

private:
    void WriteReturnText(const std::string& key);
    void ShowSaveQuestion();
    void SaveAndLeave();
    void LeaveWithoutSaving();
};

} // namespace popups
