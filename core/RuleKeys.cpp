/*
 * Looks a rule up by exact, case-sensitive text, scanning kRuleKeys from the top.
 */
#include "core/RuleKeys.h"

#include <algorithm>

const RuleKey* FindRuleKey(std::string_view key) {
    const auto row =
        std::find_if(kRuleKeys.begin(), kRuleKeys.end(), [key](const RuleKey& entry) { return entry.key == key; });
    return row == kRuleKeys.end() ? nullptr : &*row;
}
