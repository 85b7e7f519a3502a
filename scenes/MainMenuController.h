#pragma once
// The main menu scene ("MainMenu"): play (to the match set-up), continue
// (the saved match; shown only when one is stored), the options dialog and
// the login panel, under the always full energy bar. A saved match that the
// rules engine refuses is kept as it is stored: one error line, a notice on
// screen, and the player stays here. Play and continue act once; the back
// key does nothing here.

#include "app/ViewController.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "online/PanelLogin.h"
#include "popups/PopUp.h"

namespace scenes {

class MainMenuController : public app::ViewController {
public:
    // Set when the scene is built.
    engine::Ref<popups::PopUp> optionsPopUp;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<online::PanelLogin> panelLogin;
    // Shown when the saved match was refused.
    engine::Ref<engine::SceneObject> refusedNotice;

    void PlayGame();
    void Continue();
    // The options button: opens the options dialog over the dark
    // background, or closes both when they are shown.
    void DarkBackGroundClosePopUps() override;
    void AddPopUpsToList() override { AddToPopUpList(optionsPopUp.Get()); }
    void ShowLogin();
    void HideRefusedNotice();

    // The continue button shows exactly when a saved match is stored.
    void Awake() override;
    // The stored music and effects settings become the sound channels'
    // volumes; the login panel follows the login manager and shows who is
    // logged in.
    void Start() override;
    // The back key does nothing in the main menu.
    void Update() override {}

private:
    bool leaving_ = false;
};

} // namespace scenes
