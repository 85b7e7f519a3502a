/*
 * Switches between the seats, the rules and the wheel, with inFront_ recording the choice at once
 * while the visible change may follow later. Opening the rules or the wheel is immediate, but
 * going back to the seats lets the leaving panel play out and swaps the objects on timers.
 * ShowPanel and ShowPanelLater both cancel the panel's earlier timer first, so the last request
 * wins.
 */
#include "scenes/SelectionMenuController.h"

#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/Sound.h"

#include <string>

namespace scenes {
namespace {

// Keys for Invoke and CancelInvoke. Each panel has its own, so cancelling one panel's change
// leaves the other two running.
constexpr std::string_view kSeatsChange = "SeatsPanel";
constexpr std::string_view kRulesChange = "RulesPanel";
constexpr std::string_view kWheelChange = "WheelPanel";

} // namespace

engine::SceneObject* SelectionMenuController::RulesObject() const {
    return rulesPanel ? &rulesPanel->GetObject() : nullptr;
}

engine::SceneObject* SelectionMenuController::WheelObject() const {
    return roulettePanel ? &roulettePanel->GetObject() : nullptr;
}

// A panel on its way out takes no presses: the panel in front does.
void SelectionMenuController::PlayOut(engine::SceneObject* panel, engine::Animator* animator) {
    if (animator) animator->SetTrigger("out");
    if (engine::CanvasGroup* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

// A panel shown again while its "out" still played comes back in.
void SelectionMenuController::ShowPanel(engine::SceneObject* panel, std::string_view name, bool shown) {
    CancelInvoke(name);
    if (!panel) return;
    engine::Animator* animator = panel->GetComponent<engine::Animator>();
    if (shown && animator) {
        // An "out" trigger still waiting would otherwise send the panel away again just after it
        // was shown.
        animator->ResetTrigger("out");
        if (panel->IsActiveSelf()) animator->Play("in");
    }
    // Undoes what PlayOut did to the group; without this a panel that had once been left would
    // come back deaf to presses.
    if (engine::CanvasGroup* group = panel->GetComponent<engine::CanvasGroup>(); shown && group) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    panel->SetActive(shown);
}

void SelectionMenuController::ShowPanelLater(engine::SceneObject* panel, std::string_view name, bool shown,
                                             float seconds) {
    CancelInvoke(name);
    // The reference is tested when the timer fires, not now, since the panel may be gone by then.
    const engine::Ref<engine::SceneObject> target(panel);
    Invoke(std::string(name), seconds, [target, shown] {
        // Only switches the object and does not restore the animator or the group. That is enough
        // for the seats, the one panel shown this way, because PlayOut is not used on them.
        if (target) target->SetActive(shown);
    });
}

void SelectionMenuController::OpenRulesPanel() {
    if (inFront_ == SetupPanel::Rules) return;
    inFront_ = SetupPanel::Rules;
    ForcePlaySfx("Selected1");
    ShowPanel(selectionPanel.Get(), kSeatsChange, false);
    ShowPanel(RulesObject(), kRulesChange, true);
    ShowPanel(WheelObject(), kWheelChange, false);
}

void SelectionMenuController::OpenRoulettePanel() {
    if (inFront_ == SetupPanel::Wheel) return;
    inFront_ = SetupPanel::Wheel;
    ForcePlaySfx("FbGood2");
    ShowPanel(selectionPanel.Get(), kSeatsChange, false);
    ShowPanel(RulesObject(), kRulesChange, false);
    ShowPanel(WheelObject(), kWheelChange, true);
    // Runs at each opening with the seats as they are now, so changes made since the last visit
    // reach the wheel.
    if (roulettePanel) roulettePanel->Initialize(PlayingSeats());
}

void SelectionMenuController::OpenSelectionPanel() {
    if (inFront_ == SetupPanel::Seats) return;
    ForcePlaySfx("FbGood2");
    // Remembered before inFront_ is overwritten, as it decides which panel has to play out.
    const SetupPanel leaving = inFront_;
    inFront_ = SetupPanel::Seats;
    if (leaving == SetupPanel::Rules) {
        CloseRulesPanel();
    } else if (leaving == SetupPanel::Wheel) {
        PlayOut(WheelObject(), roulettePanelAnim.Get());
        ShowPanelLater(WheelObject(), kWheelChange, false, kWheelHideDelay);
    }
    // The seats appear at 0.5 s while the wheel stays until 0.8 s and the rules until 0.9 s. In
    // that overlap the leaving panel must already ignore presses, which PlayOut sees to.
    ShowPanelLater(selectionPanel.Get(), kSeatsChange, true, kSeatsShowDelay);
}

void SelectionMenuController::CloseRulesPanel() {
    PlayOut(RulesObject(), rulesPanelAnim.Get());
    ShowPanelLater(RulesObject(), kRulesChange, false, kRulesHideDelay);
    if (rulesPanel) rulesPanel->CloseAllRulesInfo();
}

void SelectionMenuController::BackToSelectionPanel() {
    // Once a start is under way the wheel can no longer be left by this button.
    if (inFront_ != SetupPanel::Wheel || starting_) return;
    ForcePlaySfx("FbError2");
    if (roulettePanel) roulettePanel->Reset();
    OpenSelectionPanel();
}

} // namespace scenes
