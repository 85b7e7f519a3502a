/*
 * Keeps the rule toggles and the panel's own copy of the rules in step. Initialize wires the rows,
 * shows the given values and then applies the forced ones. A toggle change runs the row's
 * callback, which writes the rule into gameConf and stores the whole document. The row's isIntRule
 * decides whether the rule is written as a number or as a truth value.
 */
#include "scenes/RulesPanel.h"

#include "app/GameManager.h"
#include "core/RuleKeys.h"
#include "engine/storage/Preferences.h"
#include "scenes/RuleRows.h"

#include <string>

namespace scenes {

void RulesPanel::Initialize(GameConfig gameConfig) {
    gameConf = std::move(gameConfig);
    for (const engine::Ref<AditionalRule>& row : aditionalRules) {
        if (!row) continue;
        WireRow(*row);
        if (row->showInfoButton) {
            // Initialize can run again on the same rows. With two listeners left on the button,
            // one press would open the box and close it at once.
            row->showInfoButton->onClick.RemoveAllListeners();
            row->showInfoButton->onClick.AddListener([this, rule = row.Get()] { ToggleInfo(*rule); });
        }
        if (row->onOffToggle) row->onOffToggle->SetIsOn(UpdateToggles(row->ruleId));
    }
    // The forced values, each shown (and so stored) when it changes a toggle.
    for (const engine::Ref<AditionalRule>& row : aditionalRules) {
        if (!row) continue;
        // The rules change before the toggle does, because UpdateToggles reads the state to show
        // back from gameConf.
        ApplyForcedValue(*row);
        if (row->onOffToggle) row->onOffToggle->SetIsOn(UpdateToggles(row->ruleId));
        WireRow(*row);
    }
}

void RulesPanel::WireRow(AditionalRule& row) {
    if (row.isIntRule)
        row.OnValueChange([this](AditionalRule& changed) { UpdateGameConfigInt(changed); });
    else
        row.OnValueChange([this](AditionalRule& changed) { UpdateGameConfig(changed); });
}

// At most one box is open: every box closes, then this one toggles.
void RulesPanel::ToggleInfo(AditionalRule& row) {
    // Read before the boxes close, since CloseAllRulesInfo hides this row's box too.
    const bool wasShown = row.IsInfoShown();
    CloseAllRulesInfo();
    if (wasShown)
        row.HideInfo();
    else
        row.ShowInfo();
}

void RulesPanel::ApplyForcedValue(const AditionalRule& row) {
    const RuleRow* offered = FindRuleRow(row.ruleId);
    if (!offered || offered->forced == ForcedRule::Kept) return;
    const bool on = offered->forced == ForcedRule::On;
    // The argument's type carries the kind of value: a 32-bit number for a number rule, a bool for
    // the others.
    if (row.isIntRule)
        gameConf.SetRuleState(row.ruleId, static_cast<std::int32_t>(on ? 1 : 0));
    else
        gameConf.SetRuleState(row.ruleId, on);
}

bool RulesPanel::UpdateToggles(std::string_view ruleId) const {
    if (!FindRuleRow(ruleId)) return false;
    const RuleKey* key = FindRuleKey(ruleId);
    if (!key) return false;
    const std::int32_t value = gameConf.GetRule(key->rule);
    // A number rule shows on only at 1 (the salary tile's effect 2 shows off).
    return key->kind == RuleKind::Truth ? value != 0 : value == 1;
}

void RulesPanel::UpdateGameConfig(AditionalRule& row) {
    // A row without a toggle counts as off.
    gameConf.SetRuleState(row.ruleId, row.onOffToggle && row.onOffToggle->IsOn());
    StoreRules();
}

void RulesPanel::UpdateGameConfigInt(AditionalRule& row) {
    gameConf.SetRuleState(row.ruleId, static_cast<std::int32_t>(row.onOffToggle && row.onOffToggle->IsOn() ? 1 : 0));
    StoreRules();
}

void RulesPanel::CloseAllRulesInfo() {
    for (const engine::Ref<AditionalRule>& row : aditionalRules)
        if (row) row->HideInfo();
}

void RulesPanel::StoreRules() {
    engine::Preferences::Current().SetString(GameManager::GAMECONFIG_KEY, gameConf.GetJson().dump());
    // Rows that are not active in the scene, as when Initialize stores a value before the panel is
    // opened, are not fitted.
    for (const engine::Ref<AditionalRule>& row : aditionalRules)
        if (row && row->GetObject().IsActiveInHierarchy()) row->FitInfo();
}

} // namespace scenes
