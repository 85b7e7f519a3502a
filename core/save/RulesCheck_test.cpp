#include "core/save/RulesCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "core/DocumentError.h"
#include "core/DocumentReader.h"
#include "core/GameConfig.h"
#include "core/RuleKeys.h"

namespace {

using Json = DocumentReader::Json;

Json ShippedRules() {
    return DocumentReader::ParseFile("rules", std::string(RONDA_ASSETS_DIR) + "/Board/GameConfig.json");
}

// The message of the error the check throws, or "" when it passes.
std::string Refusal(Json rules) {
    try {
        RulesCheck::Verify(GameConfig(std::move(rules)));
    } catch (const DocumentError& error) {
        return error.what();
    }
    return "";
}

TEST(RulesCheck, PassesTheShippedRules) { EXPECT_EQ(Refusal(ShippedRules()), ""); }

TEST(RulesCheck, RefusesADocumentThatLacksAnyOneRuleAndNamesIt) {
    for (const RuleKey& entry : kRuleKeys) {
        Json rules = ShippedRules();
        rules.erase(entry.key);
        EXPECT_EQ(Refusal(std::move(rules)), std::string("rules: (root): missing key \"") + entry.key + "\"");
    }
}

TEST(RulesCheck, RefusesTextInAnyRule) {
    for (const RuleKey& entry : kRuleKeys) {
        Json rules = ShippedRules();
        rules[entry.key] = "yes";
        EXPECT_NE(Refusal(std::move(rules)).find(entry.key), std::string::npos) << entry.key;
    }
}

// By the reading rules a number in a truth rule reads as false and a truth
// value in a number rule as 0: neither is refused.
TEST(RulesCheck, AcceptsTheOtherKindOfScalarAsTheReadingRulesDo) {
    Json rules = ShippedRules();
    for (const RuleKey& entry : kRuleKeys) rules[entry.key] = entry.kind == RuleKind::Truth ? Json(1) : Json(true);
    EXPECT_EQ(Refusal(rules), "");
    const GameConfig config(rules);
    EXPECT_FALSE(config.UseTrickDices());
    EXPECT_EQ(config.GetSalary(), 0);
}

} // namespace
