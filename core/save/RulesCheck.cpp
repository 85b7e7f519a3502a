/*
 * Reading is the whole test: GetRule throws for a bad rule, and the values are discarded.
 */
#include "core/save/RulesCheck.h"

#include "core/GameConfig.h"
#include "core/RuleKeys.h"

void RulesCheck::Verify(const GameConfig& rules) {
    for (const RuleKey& entry : kRuleKeys) rules.GetRule(entry.rule);
}
