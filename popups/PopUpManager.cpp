/*
 * Tracks which managed dialogs are showing and which wait for their turn. A dialog enters the
 * queue at the end or at a chosen place, at most once. It leaves when it is taken from the head,
 * removed, or pruned because another managed dialog is shown. The lists hold references that can
 * become empty, so the queries pass over empty entries.
 */
#include "popups/PopUpManager.h"

#include "engine/runtime/SceneObject.h"
#include "popups/PopUp.h"
#include "popups/SubPopUp.h"

#include <algorithm>

namespace popups {

thread_local engine::Ref<PopUpManager> PopUpManager::instance_;

void PopUpManager::Awake() {
    if (!instance_)
        instance_ = this;
    else
        Destroy();
    popUpQuery.clear();
    if (!notificationPopUp) return;
    for (const engine::Ref<SubPopUp>& panel : notificationPopUp->subPopUps) {
        popUps.emplace_back(panel.Get());
        notificationSubPopUps.emplace_back(panel.Get());
    }
}

bool PopUpManager::CountsAsOpen(const PopUp* popUp) { return popUp != nullptr && popUp->IsActiveAndEnabled(); }

bool PopUpManager::IsAnyPopUpOpen() const {
    return std::any_of(popUps.begin(), popUps.end(), [](const engine::Ref<PopUp>& p) { return CountsAsOpen(p.Get()); });
}

bool PopUpManager::IsAnyNotificationPopUpOpen() const {
    return std::any_of(notificationSubPopUps.begin(), notificationSubPopUps.end(),
                       [](const engine::Ref<PopUp>& p) { return CountsAsOpen(p.Get()); });
}

bool PopUpManager::IsQueued(const PopUp* popUp) const {
    return std::any_of(popUpQuery.begin(), popUpQuery.end(),
                       [popUp](const engine::Ref<PopUp>& p) { return p == popUp; });
}

void PopUpManager::AddPopUpToQuery(PopUp* popUp) {
    if (popUp != nullptr && !IsQueued(popUp)) popUpQuery.emplace_back(popUp);
}

void PopUpManager::AddPopUpToPosition(PopUp* popUp, int position) {
    if (popUp == nullptr || IsQueued(popUp)) return;
    // A position outside the queue is moved to the nearer end: with two dialogs waiting, -1
    // becomes 0 and 5 becomes 2, which appends.
    const auto at = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(popUpQuery.size())));
    popUpQuery.insert(popUpQuery.begin() + static_cast<std::ptrdiff_t>(at), engine::Ref<PopUp>(popUp));
}

bool PopUpManager::IsAnyPopUpWaiting() const {
    return std::any_of(popUpQuery.begin(), popUpQuery.end(), [](const engine::Ref<PopUp>& p) { return bool(p); });
}

PopUp* PopUpManager::GetNextPopUp() {
    // A dialog destroyed while it waited is no longer in the queue.
    std::erase_if(popUpQuery, [](const engine::Ref<PopUp>& p) { return !p; });
    // Needs a live entry to be left after the purge. IsAnyPopUpWaiting answers exactly that, since
    // it counts live entries only.
    PopUp* next = popUpQuery.front().Get();
    popUpQuery.erase(popUpQuery.begin());
    return next;
}

// A dialog that is not queued is left out, so this moves an entry but does not add one.
void PopUpManager::SendPopUpLast(PopUp* popUp) {
    if (!IsQueued(popUp)) return;
    RemoveIfExistPopUp(popUp);
    popUpQuery.emplace_back(popUp);
}

void PopUpManager::RemoveIfExistPopUp(PopUp* popUp) {
    std::erase_if(popUpQuery, [popUp](const engine::Ref<PopUp>& p) { return p == popUp; });
}

void PopUpManager::DeactivateAllPopUpsExcept(PopUp* current) {
    // A dialog outside the managed list hides nothing and leaves the queue untouched.
    if (std::none_of(popUps.begin(), popUps.end(), [current](const engine::Ref<PopUp>& p) { return p == current; }))
        return;
    for (const engine::Ref<PopUp>& popUp : popUps)
        if (popUp && popUp != current) popUp->GetObject().SetActive(false);
    // Goes from the back because an erase shifts the entries behind it, while the indexes still to
    // visit stay valid.
    for (std::size_t i = popUpQuery.size(); i-- > 0;)
        if (popUpQuery[i] != current) popUpQuery.erase(popUpQuery.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace popups
