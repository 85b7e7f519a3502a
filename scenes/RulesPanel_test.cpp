/*
 * Drives the rules panel through real clicks in a hosted game and checks three places that must
 * agree: the switch on screen, the controller's rules and the JSON text in the preferences. The
 * fixture goes to the set-up and opens the panel before each test, so a test starts with the rules
 * as the controller's start left them. Rows are reached by rule key, which is also the first part
 * of the click paths.
 */
#include "app/GameManager.h"
#include "engine/storage/Preferences.h"
#include "scenes/RuleRows.h"
#include "scenes/testing/GameSceneHost.h"
#include "scenes/testing/SetUpSteps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace scenes {
namespace {

// Parses the stored text afresh at each call, so the result is a snapshot: call it after the click
// whose effect is checked.
nlohmann::json StoredRules() {
    return nlohmann::json::parse(engine::Preferences::Current().GetString(GameManager::GAMECONFIG_KEY));
}

class RulesPanelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(steps.ToSetUp());
        ASSERT_TRUE(game.Click("Rules_M button"));
        game.RunGameSeconds(0.3);
    }

    RulesPanel& Panel() { return *steps.Controller().rulesPanel; }
    AditionalRule& Row(std::string_view key) {
        for (const engine::Ref<AditionalRule>& row : Panel().aditionalRules)
            if (row->ruleId == key) return *row;
        // Throwing lets callers use the row without a null check; an unknown key fails the test
        // with that key as the message.
        throw std::out_of_range(std::string(key));
    }
    std::string SwitchOf(std::string_view key) { return std::string(key) + "/Switch"; }
    std::string InfoOf(std::string_view key) { return std::string(key) + "/Info"; }

    GameSceneHost game{{.language = app::Language::English}};
    // Declared after the host because it is constructed from it.
    SetUpSteps steps{game};
};

TEST_F(RulesPanelTest, TheBonusRulesAreForcedOnAndTwoOthersOffAndThatIsStored) {
    const struct {
        const char* key;
        bool shown;
        // Kept as JSON and not as bool because the kind counts too: the number 0 and false compare
        // as unequal.
        nlohmann::json stored;
    } expected[] = {
        {"trickDice", true, true},        {"freeBuilding", true, true},          {"oneTimeHalfPay", true, true},
        {"useAutoAuction", false, false}, {"startWithProperties", false, false}, {"salaryTileEffect", false, 0},
    };
    const nlohmann::json stored = StoredRules();
    for (const auto& rule : expected) {
        SCOPED_TRACE(rule.key);
        EXPECT_EQ(Row(rule.key).onOffToggle->IsOn(), rule.shown);
        EXPECT_EQ(stored.at(rule.key), rule.stored);
    }
    EXPECT_EQ(stored.at("initialCash"), 1500000) << "the rest of the shipped rules";
}

TEST_F(RulesPanelTest, EverySwitchWritesItsRuleInItsKindAndStoresTheWholeRules) {
    for (const RuleRow& row : kRuleRows) {
        SCOPED_TRACE(std::string(row.key));
        // The expected value comes from the state before the click, so the loop holds for rules
        // that start on and rules that start off.
        const bool before = Row(row.key).onOffToggle->IsOn();
        ASSERT_TRUE(game.Click(SwitchOf(row.key)));
        const nlohmann::json stored = StoredRules();
        if (row.key == "salaryTileEffect")
            EXPECT_EQ(stored.at(row.key), before ? 0 : 1) << "an int rule: 1 on, 0 off";
        else
            EXPECT_EQ(stored.at(row.key), !before) << "a truth value";
        EXPECT_EQ(stored.size(), 35u) << "the whole rules document";
        EXPECT_EQ(steps.Controller().gameConfig->GetJson().at(std::string(row.key)), stored.at(row.key))
            << "the set-up's rules";
    }
}

TEST_F(RulesPanelTest, ANumberRuleShowsOnOnlyAtOneAndARuleNotOfferedShowsOff) {
    GameConfig& rules = *steps.Controller().gameConfig;
    // 2 tells "equal to one" apart from "not zero": a test for non-zero would show this rule as
    // on.
    rules.SetRuleState("salaryTileEffect", static_cast<std::int32_t>(2));
    EXPECT_FALSE(Panel().UpdateToggles("salaryTileEffect"));
    rules.SetRuleState("salaryTileEffect", static_cast<std::int32_t>(1));
    EXPECT_TRUE(Panel().UpdateToggles("salaryTileEffect"));
    // Makes sure the rule itself is on, so the false below can only come from its having no
    // switch.
    ASSERT_TRUE(rules.CanTravelBetweenCompanies());
    EXPECT_FALSE(Panel().UpdateToggles("travelBetweenCompanies"));
}

TEST_F(RulesPanelTest, OneInformationBoxIsOpenAtATimeAtTheHeightOfItsText) {
    ASSERT_TRUE(game.Click(InfoOf("trickDice")));
    game.RunGameSeconds(0.1);
    AditionalRule& dice = Row("trickDice");
    EXPECT_TRUE(game.probe.IsShown("trickDice info"));
    EXPECT_FLOAT_EQ(dice.optionInfoLayout->preferredHeight,
                    dice.ruleInfoText->GetPreferredHeight() + AditionalRule::kInfoMargin);
    EXPECT_GT(dice.ruleInfoText->GetPreferredHeight(), 0);

    ASSERT_TRUE(game.Click(InfoOf("freeBuilding")));
    EXPECT_TRUE(game.probe.IsShown("freeBuilding info"));
    game.RunGameSeconds(0.25);
    EXPECT_FALSE(game.probe.IsShown("trickDice info")) << "closed 0.2 s after the other opened";

    ASSERT_TRUE(game.Click(InfoOf("freeBuilding")));
    EXPECT_TRUE(game.probe.IsShown("freeBuilding info")) << "closing";
    game.RunGameSeconds(0.25);
    EXPECT_FALSE(game.probe.IsShown("freeBuilding info"));

    ASSERT_TRUE(game.Click(InfoOf("useAutoAuction")));
    ASSERT_TRUE(game.Click("RulesPanel/Back_M button"));
    // The panel object is hidden only 0.9 s after leaving, so at 0.25 s a hidden box is the work
    // of CloseAllRulesInfo and not of the panel's own hiding.
    game.RunGameSeconds(0.25);
    EXPECT_FALSE(game.probe.IsShown("useAutoAuction info")) << "leaving the panel closes its boxes";
}

} // namespace
} // namespace scenes
