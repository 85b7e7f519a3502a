// The shipped language tables as data: every language holds the same keys,
// each once and with a text, and every key the screens and dialogs look up.

#include "app/BuiltInLanguageTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace app {
namespace {

// The keys the application shell, the match notices and dialogs, the options
// and the login panel look up by name; screens add theirs as they come.
constexpr std::string_view kKeysLookedUp[] = {
    "PlayerName",
    "Player",
    "IA",
    "Accept_M",
    "Pay",
    "Receibe",
    "TaxesText",
    "TaxesRetribution",
    "Bail_Info",
    "Bail_Info_Card",
    "Bail_paid",
    "Bail_Paid_Card",
    "ConfirmInvest",
    "Mortgage_Action",
    "Mortgage_Description",
    "PayOffmortgage_Action",
    "PayOffmortgage_Description",
    "InBankrupt",
    "Offer",
    "Cancel_M",
    "Refuse_M",
    "OutOfBussiness",
    "MagicDicesDesc",
    "FreeBuildDesc",
    "HalfPayDesc",
    "Quit_M",
    "QuitGameSaving_SaveGameExist",
    "QuitGameSaving",
    "BackToMainMenu",
    "logIn_title_error",
    "last_register_step_title",
    "last_register_step_text",
    "logIn_congratulations",
    "logIn_mailSended",
    "logIn_tyc_tallorina",
    "logIn_tyc_tallorin",
    "logIn_txt_error_r_400",
    "logIn_txt_error_r_409",
    "logIn_txt_error_r_500",
    "logIn_txt_error_s_401",
    "logIn_txt_error_s_403",
    "logIn_txt_error_s_406",
    "logIn_txt_error_s_409",
    "logIn_txt_error_s_500",
    "logIn_txt_error_s_503",
    "logIn_txt_error_g_300",
    "logIn_txt_error_g_510",
    "Unknow Error",
};

class LanguageTablesTest : public testing::Test {
protected:
    static std::set<std::string> Keys(const LanguajeData& table) {
        std::set<std::string> keys;
        for (const LocalizationItem& item : table.m_items) keys.insert(item.key);
        return keys;
    }

    const LocalizationSetting setting =
        BuiltInLanguageTables::Load(engine::Resources(engine::Resources::DefaultAssetsFolder()));
};

TEST_F(LanguageTablesTest, EveryLanguageHoldsTheSameKeysEachOnceWithAText) {
    ASSERT_EQ(setting.languajeData.size(), 3u);
    const std::set<std::string> spanish = Keys(setting.languajeData[0]);
    for (const LanguajeData& table : setting.languajeData) {
        SCOPED_TRACE(std::string(LanguageName(table.m_lang)));
        EXPECT_EQ(Keys(table), spanish);
        EXPECT_EQ(Keys(table).size(), table.m_items.size()) << "a key is repeated";
        for (const LocalizationItem& item : table.m_items) EXPECT_FALSE(item.value.empty()) << item.key;
    }
}

TEST_F(LanguageTablesTest, EveryKeyLookedUpByNameIsInEveryLanguage) {
    for (const LanguajeData& table : setting.languajeData) {
        SCOPED_TRACE(std::string(LanguageName(table.m_lang)));
        const std::set<std::string> keys = Keys(table);
        for (std::string_view key : kKeysLookedUp) EXPECT_TRUE(keys.contains(std::string(key))) << key;
    }
}

// The text is followed directly by a property's title and "?".
TEST_F(LanguageTablesTest, TheInvestQuestionEndsWithASpaceBeforeTheTitle) {
    for (const LanguajeData& table : setting.languajeData) {
        for (const LocalizationItem& item : table.m_items) {
            if (item.key != "ConfirmInvest") continue;
            EXPECT_TRUE(item.value.ends_with(' ')) << LanguageName(table.m_lang);
        }
    }
}

} // namespace
} // namespace app
