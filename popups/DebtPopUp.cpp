/*
 * Fills the debt dialog and wires its four buttons afresh at each showing, inside the callback
 * given to Open. The negotiate and bankruptcy ways out leave through the animated close, while
 * administering and the mortgage sheet drop the dialog at once. The negotiate action runs before
 * the fade begins, the bankruptcy action only after the dialog has closed.
 */
#include "popups/DebtPopUp.h"

#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "popups/MatchScreen.h"

#include <utility>

namespace popups {
namespace {

// Clears the button, then on a press clears it again and runs `press`.
void Rewire(engine::Button& button, PopUp::Action press) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&button, press = std::move(press)] {
        button.onClick.RemoveAllListeners();
        press();
    });
}

} // namespace

void DebtPopUp::SetDebtPopUp(Player& player, Action negotiateAction, Action adminAction,
                             std::function<void(Player&)> redemptAction) {
    Open([this, &player, negotiateAction = std::move(negotiateAction), adminAction = std::move(adminAction),
          redemptAction = std::move(redemptAction)] {
        Rewire(*negociate, [this, negotiateAction] {
            if (negotiateAction) negotiateAction();
            DebtClose({});
        });
        Rewire(*admin, [this, adminAction] {
            PopUp::Close();
            if (adminAction) adminAction();
        });
        // The debtor is captured by reference, so the player must outlive the showing and the fade
        // after it.
        Rewire(*redempt, [this, &player, redemptAction] {
            DebtClose([&player, redemptAction] {
                if (redemptAction) redemptAction(player);
            });
        });
        Rewire(*mortgage, [this, &player] {
            PopUp::Close();
            if (gameViewController != nullptr) gameViewController->OpenPlayersSheet(player);
        });
        if (playerMoney) playerMoney->SetText(PersistenceHelper::ToMoneyFormat(player.GetCash()));
    });
}

void DebtPopUp::DebtClose(Action after) {
    // Without an animator the wait stays 0, and the same deferred call closes the dialog with no
    // fade.
    float wait = 0;
    if (debtPopupAnim) {
        debtPopupAnim->SetTrigger("out");
        wait = debtPopupAnim->GetCurrentStateInfo().length;
    }
    Invoke("DebtClose", wait, [this, after = std::move(after)] {
        PopUp::Close();
        if (after) after();
    });
}

} // namespace popups
