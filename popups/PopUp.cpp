/*
 * Shows and hides a dialog and passes the turn to the next one waiting. Open either activates the
 * object and runs its fill action or, while another dialog is open, queues the dialog and keeps
 * the action for its turn. Enabling a dialog makes the manager deactivate the others.
 */
#include "popups/PopUp.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "popups/PopUpManager.h"
#include "popups/SubPopUp.h"

#include <utility>

namespace popups {

void PopUp::Open(Action fillIn) {
    isOpen = true;
    PopUpManager* manager = PopUpManager::instance();
    if (manager != nullptr && manager->IsAnyPopUpOpen()) {
        manager->AddPopUpToQuery(this);
        action = std::move(fillIn);
        return;
    }
    GetObject().SetActive(true);
    action = std::move(fillIn);
    if (action) action();
    if (OnPopUpOpen.HasSubscribers()) OnPopUpOpen.Raise();
}

// Closes one layer per call: true means that only a sub panel closed, false that the dialog itself
// did.
bool PopUp::Close() {
    for (const engine::Ref<SubPopUp>& panel : subPopUps) {
        if (!panel || !panel->IsOpen()) continue;
        panel->Close();
        OpenNextWaiting(false);
        return true;
    }
    GetObject().SetActive(false);
    if (OnPopUpClose.HasSubscribers()) {
        OnPopUpClose.Raise();
        // Subscribers hear of one closing only and must subscribe again for the next.
        OnPopUpClose.Clear();
    }
    OpenNextWaiting(true);
    isOpen = true;
    return false;
}

void PopUp::OpenNextWaiting(bool withItsAction) {
    PopUpManager* manager = PopUpManager::instance();
    if (manager == nullptr || !manager->IsAnyPopUpWaiting()) return;
    PopUp* next = manager->GetNextPopUp();
    next->Open(withItsAction ? next->action : Action{});
}

void PopUp::OnEnable() {
    if (PopUpManager* manager = PopUpManager::instance()) manager->DeactivateAllPopUpsExcept(this);
}

void PopUp::CloseAnimated(float extraDelay) {
    if (IsInvoking("CloseAnimated")) return; // a second tap while closing
    float wait = extraDelay;
    if (auto* animator = GetObject().GetComponent<engine::Animator>(); animator && animator->IsInitialized()) {
        animator->SetTrigger("out");
        wait += animator->GetCurrentStateInfo().length;
    }
    // The qualified call runs the base Close, not an override.
    Invoke("CloseAnimated", wait, [this] { PopUp::Close(); });
}

} // namespace popups
