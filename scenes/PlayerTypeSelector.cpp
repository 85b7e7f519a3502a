/*
 * Turns a press on one of two choices into a state of the remembered seat. Both choices share
 * CloseThen, which differs only in the seat method it is given; Initialize must come first, or the
 * choice changes no seat.
 */
#include "scenes/PlayerTypeSelector.h"

#include "scenes/Sound.h"
#include "engine/runtime/SceneObject.h"

namespace scenes {

void PlayerTypeSelector::Initialize(PlayerSelectPrefab& seat) {
    playerSelectPrefab = &seat;
    if (playerAvatar) playerAvatar->color = seat.color;
    if (iaAvatar) iaAvatar->color = seat.color;
}

void PlayerTypeSelector::SetHuman() { CloseThen(&PlayerSelectPrefab::SetToHumanPlayer); }

void PlayerTypeSelector::SetAI() { CloseThen(&PlayerSelectPrefab::SetToAiPlayer); }

engine::Animator* PlayerTypeSelector::ActiveAnimator() const {
    for (const engine::Ref<engine::Animator>& animator : {selectPlayerTypeLeftOut, selectPlayerTypeRightOut})
        if (animator && animator->GetObject().IsActiveInHierarchy()) return animator.Get();
    return nullptr;
}

void PlayerTypeSelector::CloseThen(void (PlayerSelectPrefab::*choice)()) {
    if (closing_) return;
    closing_ = true;
    ForcePlaySfx("Selected3");
    float wait = 0;
    if (engine::Animator* animator = ActiveAnimator()) {
        animator->SetTrigger("out");
        // Without an active animator the wait stays 0 and the chooser closes at once.
        wait = animator->GetCurrentStateInfo().length;
    }
    auto close = [this, choice] {
        // The seat changes before the event, so listeners see its new state; destruction comes
        // last.
        if (playerSelectPrefab) (playerSelectPrefab.Get()->*choice)();
        OnTypeSelect.Raise();
        GetObject().Destroy();
    };
    if (wait > 0)
        Invoke("Close", wait, close);
    else
        close();
}

// Closes without a choice: the seat stays unchanged.
void PlayerTypeSelector::OnSelect(bool destroyNow) {
    OnTypeSelect.Raise();
    if (engine::Animator* animator = ActiveAnimator()) animator->SetTrigger("out");
    if (destroyNow) GetObject().Destroy();
}

} // namespace scenes
