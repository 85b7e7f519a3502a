/*
 * Fills the panel list at start and walks it whenever the back key is down.
 */
#include "app/ViewController.h"

#include "app/GameManager.h"
#include "engine/runtime/Runtime.h"

namespace app {

void ViewController::Start() {
    // Emptied first, so a repeated Start does not list a panel twice.
    popUps.clear();
    AddPopUpsToList();
}

void ViewController::Update() {
    if (GetRuntime().GetInput().GetBackKeyDown()) DarkBackGroundClosePopUps();
}

void ViewController::DarkBackGroundClosePopUps() {
    // A copy: a closing panel may register or drop panels.
    const std::vector<engine::Ref<ClosablePanel>> listed = popUps;
    // A destroyed panel's Ref tests false and is passed over; returning early keeps the backdrop
    // up for the panel still open.
    for (const engine::Ref<ClosablePanel>& popUp : listed)
        if (popUp && popUp->Close()) return;
    if (darkBackground) darkBackground->SetActive(false);
}

void ViewController::BackToMainMenu() { GetRuntime().LoadScene(GameManager::SCENE_MAINMENU_KEY); }

void ViewController::AddToPopUpList(ClosablePanel* popUp) {
    if (popUp != nullptr) popUps.emplace_back(popUp);
}

} // namespace app
