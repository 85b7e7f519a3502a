/*
 * Runs one rule row: its toggle reports changes through a single handler, and its information box
 * opens at once but closes in two steps. Closing starts the "out" animation and leaves a delayed
 * HideRuleInfo pending; that pending call is what marks the box as closing.
 */
#include "scenes/AditionalRule.h"

#include "scenes/Sound.h"
#include "engine/ui/RectTransform.h"

namespace scenes {
void AditionalRule::OnValueChange(std::function<void(AditionalRule&)> action) {
    if (!onOffToggle) return;
    // Cleared first, so binding the row twice does not run two actions for one change.
    onOffToggle->onValueChanged.RemoveAllListeners();
    onOffToggle->onValueChanged.AddListener([this, action = std::move(action)](bool) {
        ForcePlaySfx("Tick");
        action(*this);
    });
}

void AditionalRule::ShowInfo() {
    ForcePlaySfx("Tick");
    if (!ruleInfo) return;
    // A box reopened while closing stays open.
    CancelInvoke("HideRuleInfo");
    ruleInfo->SetActive(true);
    if (optionInfoAnimator) optionInfoAnimator->Play("shown");
    FitInfo();
}

void AditionalRule::HideInfo() {
    ForcePlaySfx("Tick");
    // A second press while the box is closing stops here, so the animation and the delay do not
    // start over.
    if (!IsInfoShown()) return;
    if (optionInfoAnimator) optionInfoAnimator->SetTrigger("out");
    Invoke("HideRuleInfo", kHideDelay, [this] { HideRuleInfo(); });
}

void AditionalRule::HideRuleInfo() {
    if (ruleInfo) ruleInfo->SetActive(false);
}

bool AditionalRule::IsInfoShown() const { return ruleInfo && ruleInfo->IsActiveSelf() && !IsInvoking("HideRuleInfo"); }

void AditionalRule::Update() {
    if (ruleInfo && ruleInfo->IsActiveSelf()) FitInfo();
}

void AditionalRule::FitInfo() {
    if (!ruleInfoText || !optionInfoLayout) return;
    const float height = ruleInfoText->GetPreferredHeight();
    if (engine::RectTransform* rect = ruleInfoText->GetRectTransform())
        rect->SetSizeDelta({rect->GetSizeDelta().x, height});
    // An explanation 100 high gives a box 145 high.
    optionInfoLayout->preferredHeight = height + kInfoMargin;
}

} // namespace scenes
