#pragma once
// The set-up's rules panel: one row per additional rule of the rules
// document. A toggle change writes the rule into the set-up's rules and
// stores the whole rules document under "GameConfigSaveKey". Initialising
// the panel forces the bonus rules on and two others off (RuleRows.h); a
// forced value that changes what a toggle shows is stored the same way.

#include "core/GameConfig.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "scenes/AditionalRule.h"

#include <string_view>
#include <vector>

namespace scenes {

class RulesPanel : public engine::Component {
public:
    // Set when the panel is built.
    std::vector<engine::Ref<AditionalRule>> aditionalRules;
    GameConfig gameConf;

    // Called by the set-up screen's start.
    void Initialize(GameConfig gameConfig);
    // Whether the rule shows on; off for a rule the panel does not offer.
    bool UpdateToggles(std::string_view ruleId) const;
    // The toggle's state written as a truth value or as 1 / 0, then stored.
    void UpdateGameConfig(AditionalRule& row);
    void UpdateGameConfigInt(AditionalRule& row);
    // Closes every row's information box.
    void CloseAllRulesInfo();

private:
    void WireRow(AditionalRule& row);
    void ToggleInfo(AditionalRule& row);
    void ApplyForcedValue(const AditionalRule& row);
    void StoreRules();
};

} // namespace scenes
