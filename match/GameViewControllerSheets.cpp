// The players' sheet, the options and the back key.
#include "app/GameManager.h"
#include "core/Game.h"
#include "core/Player.h"
#include "match/GUIPlayer.h"
#include "match/GameViewController.h"
#include "popups/OptionsPopUp.h"
#include "popups/PlayersDataPopUp.h"

namespace match {

void GameViewController::OpenOptionsPopUp() {
    // Without the dialog nothing happens at all, so the background is not darkened with no closing
    // event to lighten it again.
    if (!optionsPopUp) return;
    if (darkBackground) darkBackground->SetActive(true);
    optionsPopUp->OnPopUpClose.Subscribe(this, [this] { CloseDarkBackground(); });
    optionsPopUp->Open({});
}

void GameViewController::CloseDarkBackground() {
    if (darkBackground) darkBackground->SetActive(false);
}

// While the options dialog is visible the base class handles the call. Otherwise the options open,
// but only if the dark background is missing or inactive; an active one means that something else
// already covers the board.
void GameViewController::DarkBackGroundClosePopUps() {
    if (optionsPopUp && optionsPopUp->GetObject().IsActiveInHierarchy()) {
        ViewController::DarkBackGroundClosePopUps();
        return;
    }
    if (!darkBackground || !darkBackground->IsActiveSelf()) OpenOptionsPopUp();
}

void GameViewController::AddPopUpsToList() { AddToPopUpList(optionsPopUp.Get()); }

// Tokens hold their own copy of the speed, so a changed setting has to be pushed to each of them.
void GameViewController::OnSavingChanges() {
    const float speed = GameManager::instance()->GetPlayersTranslateSpeed();
    for (GUIPlayer* token : players) token->translateTime = speed;
}

void GameViewController::OpenPlayersDataPopUp(int index) {
    if (!playersDataPopUp) return;
    std::vector<const Player*> seats;
    // The list keeps the game's own player order, because index counts in that order.
    for (const auto& player : GetGame().GetPlayers()) seats.push_back(player.get());
    playersDataPopUp->Init(std::move(seats), colors, index);
}

void GameViewController::OpenPlayersSheet(const Player& shownFirst) {
    OpenPlayersDataPopUp(GetPlayerIndex(shownFirst));
}

} // namespace match
