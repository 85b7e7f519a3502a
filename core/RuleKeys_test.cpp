/*
 * Holds the rules table and the shipped rules document to each other in both directions: each key
 * of the document needs a row of the matching kind, and each row needs its key in the document.
 * The lookup by text is then tried with near misses of a real key.
 */
#include "core/RuleKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/DocumentReader.h"

namespace {

DocumentReader::Json ShippedRules() {
    return DocumentReader::ParseFile("rules", std::string(RONDA_ASSETS_DIR) + "/Board/GameConfig.json");
}

TEST(RuleKeys, EveryShippedRuleIsInTheTableWithTheKindItIsStoredAs) {
    const DocumentReader::Json shipped = ShippedRules();
    for (const auto& [key, value] : shipped.items()) {
        const RuleKey* entry = FindRuleKey(key);
        ASSERT_NE(entry, nullptr) << key;
        if (entry->kind == RuleKind::Truth) {
            EXPECT_TRUE(value.is_boolean()) << key;
        } else {
            EXPECT_TRUE(value.is_number()) << key;
        }
    }
}

TEST(RuleKeys, EveryRuleOfTheTableIsShippedOnce) {
    const DocumentReader::Json shipped = ShippedRules();
    std::set<std::string> keys;
    for (const RuleKey& entry : kRuleKeys) {
        EXPECT_TRUE(shipped.contains(entry.key)) << entry.key;
        // The second part of insert's result is false for a key already in the set. The
        // compile-time check of the table compares rule numbers only, so a repeated key shows up
        // here.
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key << " is listed twice";
    }
    EXPECT_EQ(shipped.size(), kRuleKeys.size());
}

TEST(RuleKeys, FindsARuleByItsExactKeyOnly) {
    const RuleKey* bail = FindRuleKey("bail");
    ASSERT_NE(bail, nullptr);
    EXPECT_EQ(bail->rule, Rule::JailBail);
    EXPECT_EQ(bail->kind, RuleKind::Number);
    EXPECT_EQ(FindRuleKey("trickDice")->kind, RuleKind::Truth);
    EXPECT_EQ(FindRuleKey("Bail"), nullptr);
    EXPECT_EQ(FindRuleKey("bail "), nullptr);
    EXPECT_EQ(FindRuleKey(""), nullptr);
}

} // namespace
