// Trading between seats.
#include "match/CameraController.h"
#include "match/GameViewController.h"
#include "match/InGamePlayerGUI.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Trade.h"
#include "popups/DebtPopUp.h"
#include "popups/DialogTexts.h"
#include "popups/PopUpManager.h"
#include "popups/TradePopUp.h"

namespace match {

namespace {

// The camera's return when the dialog closes is all but immediate.
constexpr float kCameraBack = 0.01f;

} // namespace

void GameViewController::OpenTradePopUp() {
    popups::dialog::Play("PlayerList");
    DeActivateMoveLayOuts();
    popups::dialog::Show(playerGUI->topBanner, false);
    // The dialog can be opened many times in a match, so the close handler is added only when this
    // screen has none there yet.
    if (!tradePopUp->IsSucriptedToPopUpClose(this))
        tradePopUp->OnPopUpClose.Subscribe(this, [this] {
            cameraController->ResetPosition(kCameraBack);
            popups::dialog::Show(playerGUI->topBanner, true);
            tradePopUp->ClearToPlayerLayout();
            // A trade can change the cash of the player on turn, so the debt check follows the
            // closing.
            CheckPlayerMoneyAfterTrade();
        });
    tradePopUp->Init();
}

// The player on turn is the offering side here; OpenTradeFrom also serves a caller that needs
// another player to offer.
void GameViewController::OpenTradePopUp(popups::PopUp& caller) { OpenTradeFrom(caller, GetGame().GetActualPlayer()); }

// The caller closes before the trade dialog is set up and is handed to the pop-up manager, at
// position 0, only afterwards. For the debt dialog the close handler keeps a reference to
// offering, so that player has to outlive the subscription.
void GameViewController::OpenTradeFrom(popups::PopUp& caller, Player& offering) {
    popups::dialog::Play("PlayerList");
    DeActivateMoveLayOuts();
    caller.Close();
    // The debt dialog comes back after the trade only while the debt stands.
    if (&caller == static_cast<popups::PopUp*>(debtPopUp.Get()))
        tradePopUp->OnPopUpClose.Subscribe(this, [this, &offering] { CheckPlayerMoneyForDebt(offering); });
    tradePopUp->Init(offering);
    if (popups::PopUpManager* manager = popups::PopUpManager::instance()) manager->AddPopUpToPosition(&caller, 0);
}

void GameViewController::OnPlayerMakesOffer(const std::shared_ptr<Trade>& trade) {
    // Only a computer's offer to a person opens the offer itself, and it waits for a free moment.
    // The stored call holds its own share of the trade, which keeps it alive until then. Every
    // other pairing opens just the message, at once.
    if (trade->GetFromPlayerOffer().GetPlayer().IsIA() && !trade->GetToPlayerOffer().GetPlayer().IsIA())
        // The computer waits for the answer.
        ShowWhenFree([this, trade] {
            tradePopUp->OpenOfferFromIA(trade);
            tradePopUp->OpenMessagePopUp();
        });
    else
        tradePopUp->OpenMessagePopUp();
}

void GameViewController::CheckPlayerMoneyAfterTrade() { CheckPlayerMoneyForDebt(GetGame().GetActualPlayer()); }

} // namespace match
