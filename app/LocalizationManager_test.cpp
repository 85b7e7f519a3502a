/*
 * Runs a LocalizationManager inside a TestHost scene and checks which language it picks, which
 * table serves it, and what lookups, log lines and the loaded event show. Start builds the usual
 * scene from given options, while the tests that loop over cases make a new host for each, so that
 * no scene or log line carries over. Device languages come from a lookup over a map and remote
 * tables from MemoryRemoteLanguageSource, so neither depends on the machine running the tests.
 */
#include "app/LocalizationManager.h"

#include "app/BuiltInLanguageTables.h"
#include "app/LanguageTableReader.h"
#include "app/MemoryRemoteLanguageSource.h"
#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace app {
namespace {

using engine::LogLevel;

// A process environment holding only these variables.
engine::SystemLanguage::EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    // The lambda owns the map, so the returned c_str pointers stay valid while that copy of the
    // function lives. An unset name gives null, as std::getenv does.
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

// Wraps ready-made items into a table document: Table(2, "") gives {"m_lang": 2, "m_items": []}.
// The items are inserted unchecked, so a test can pass a badly typed one on purpose.
std::string Table(int language, const std::string& items) {
    return R"({"m_lang": )" + std::to_string(language) + R"(, "m_items": [)" + items + "]}";
}

class LocalizationManagerTest : public testing::Test {
protected:
    // The start-up scene holding the localization with these options; the
    // built-in tables are the shipped ones unless the options give others.
    LocalizationManager& Start(LocalizationManagerOptions options) {
        if (options.localizationSettings.empty()) options.localizationSettings = {shipped};
        // Captured by value, because the stored scene function outlives the parameter of Start.
        host.GetRuntime().AddScene("Splash", [options](engine::Scene& scene) {
            scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>(options);
        });
        // An empty second scene, for the test that leaves the start-up scene.
        host.GetRuntime().AddScene("MainMenu", [](engine::Scene&) {});
        host.Start();
        // This call also stores the manager and marks it persistent, so a test that uses Start
        // already has it kept across scene loads.
        LocalizationManager* manager = LocalizationManager::Instance();
        // An ASSERT macro cannot be used here, as it needs a function returning void; throwing
        // ends the test instead.
        if (!manager) throw std::logic_error("no localization in the scene");
        return *manager;
    }

    const LocalizationSetting shipped =
        BuiltInLanguageTables::Load(engine::Resources(engine::Resources::DefaultAssetsFolder()));
    engine::TestHost host;
};

// A fixed setting ignores the device, a supported device language is taken as it is, and otherwise
// the fallback applies. In the cases where the fallback must not be used it differs from the
// expected language, so using it by mistake would show.
TEST_F(LocalizationManagerTest, TheLanguageComesFromTheSettingOrFromTheDevice) {
    struct Case {
        const char* name;
        Language setting;
        DefaultLang fallback;
        std::map<std::string, std::string> environment;
        const char* language;
        const char* player; // the shipped text of "Player"
    };
    const Case cases[] = {
        {"setting over a Portuguese device",
         Language::Spanish,
         DefaultLang::English,
         {{"LANG", "pt_BR.UTF-8"}},
         "Spanish",
         "Jugador"},
        {"English setting", Language::English, DefaultLang::Spanish, {}, "English", "Player"},
        {"Portuguese setting", Language::Portuguese, DefaultLang::Spanish, {}, "Portuguese", "Jogador"},
        {"French device", Language::Device, DefaultLang::English, {{"LANG", "fr_FR.UTF-8"}}, "English", "Player"},
        {"Brazilian device",
         Language::Device,
         DefaultLang::Spanish,
         {{"LANG", "pt_BR.UTF-8"}},
         "Portuguese",
         "Jogador"},
        {"LC_ALL over LANG",
         Language::Device,
         DefaultLang::Portuguese,
         {{"LC_ALL", "es_AR.UTF-8"}, {"LANG", "en_GB.UTF-8"}},
         "Spanish",
         "Jugador"},
        {"C locale", Language::Device, DefaultLang::Portuguese, {{"LANG", "C"}}, "Portuguese", "Jogador"},
        {"nothing set", Language::Device, DefaultLang::English, {}, "English", "Player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Instance has to find the manager of this case, which relies on the previous one being
        // destroyed with its host: the destructor clears the stored pointer.
        engine::TestHost caseHost;
        LocalizationManagerOptions options{.gameLanguage = c.setting,
                                           .defaultLanguage = c.fallback,
                                           .localizationSettings = {shipped},
                                           .environment = Environment(c.environment)};
        // A reference is enough here, since options is still in scope when Start loads the scene.
        caseHost.GetRuntime().AddScene("Splash", [&options](engine::Scene& scene) {
            scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>(options);
        });
        caseHost.Start();
        const LocalizationManager* manager = LocalizationManager::Instance();
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->CURRENT_LANG, c.language);
        EXPECT_TRUE(manager->isReady());
        // Looks up a text as well as the name, which shows that the table of the chosen language
        // was really loaded.
        EXPECT_EQ(manager->GetLocalizedValue("Player"), c.player);
    }
}

TEST_F(LocalizationManagerTest, TheRemoteTableServesWhenItCanAndReplacesTheBuiltInOne) {
    // The remote table holds "Player" alone. "TaxesText" exists in the shipped table, so its
    // marker below shows that the built-in texts do not fill the gaps.
    const MemoryRemoteLanguageSource remote({{"English", Table(2, R"({"key": "Player", "value": "Remote player"})")}});
    LocalizationManager& manager = Start({.gameLanguage = Language::English, .remote = &remote});

    EXPECT_EQ(manager.GetLocalizedValue("Player"), "Remote player");
    EXPECT_EQ(manager.GetLocalizedValue("TaxesText"), "Missing_KeyTaxesText") << "the tables are not mixed";
    EXPECT_TRUE(host.GetLog().Contains(LogLevel::Info, "se llamo al loadloicalization"));
    EXPECT_TRUE(host.GetLog().Contains(LogLevel::Info, "se llamo al loadremotelocalization"));
    // LoadBuiltInLocalization writes this line at its start, so its absence means the function was
    // not called.
    EXPECT_FALSE(host.GetLog().Contains(LogLevel::Info, "LOAD LOCALIZATION MANAGER"));
}

// However the remote table fails, the manager ends ready with the built-in texts, and one line at
// the expected level gives the reason.
TEST_F(LocalizationManagerTest, TheBuiltInTableServesWhenTheRemoteOneIsAbsentUnreadableOrEmpty) {
    struct Case {
        const char* name;
        std::optional<std::string> remoteEnglish; // none: no entry
        LogLevel level;                           // of the one line that says why
        const char* because;
    };
    const Case cases[] = {
        {"no entry", std::nullopt, LogLevel::Info, "No remote language table for English"},
        {"empty entry", "", LogLevel::Info, "No remote language table for English"},
        {"not JSON", R"({"m_lang": 2, "m_items": [)", LogLevel::Error, "remote \"English\" refused: not valid JSON"},
        {"no language", R"({"m_items": [{"key": "Player", "value": "P"}]})", LogLevel::Error, "\"m_lang\" is missing"},
        {"a value not text", Table(2, R"({"key": "Player", "value": "P"}, {"key": "Pay", "value": 12})"),
         LogLevel::Error, "\"m_items\"[1].\"value\" is not a text"},
        {"too large", std::string(LanguageTableReader::kMaxBytes + 1, ' '), LogLevel::Error, "larger than"},
        {"no items", Table(2, ""), LogLevel::Warning, "remote \"English\" is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestHost caseHost;
        MemoryRemoteLanguageSource remote;
        // With no value the source stays without an entry, unlike the second case, which stores an
        // empty text. The manager treats both alike.
        if (c.remoteEnglish) remote.SetString("English", *c.remoteEnglish);
        const LocalizationManagerOptions options{
            .gameLanguage = Language::English, .localizationSettings = {shipped}, .remote = &remote};
        caseHost.GetRuntime().AddScene("Splash", [&options](engine::Scene& scene) {
            scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>(options);
        });
        caseHost.Start();
        const LocalizationManager& manager = *LocalizationManager::Instance();

        EXPECT_TRUE(manager.isReady());
        // None of the remote documents contains "TaxesText", so this text can come only from the
        // shipped table.
        EXPECT_EQ(manager.GetLocalizedValue("TaxesText"), "Time to pay your taxes.");
        EXPECT_EQ(caseHost.GetLog().Count(c.level, c.because), 1);
        // Counts errors of whatever wording: a refused table gives exactly one, while an absent
        // one gives an info line and an empty one a warning.
        EXPECT_EQ(caseHost.GetLog().Count(LogLevel::Error), c.level == LogLevel::Error ? 1 : 0);
        EXPECT_TRUE(caseHost.GetLog().Contains(LogLevel::Info, "LOAD LOCALIZATION MANAGER"));
    }
}

TEST_F(LocalizationManagerTest, ForcingTheLocalTablesLeavesTheRemoteOneUnasked) {
    // The remote table is valid and would serve if it were asked, so "Jugador" rather than
    // "Remoto" shows that the flag decides.
    const MemoryRemoteLanguageSource remote({{"Spanish", Table(1, R"({"key": "Player", "value": "Remoto"})")}});
    LocalizationManager& manager =
        Start({.gameLanguage = Language::Spanish, .forceLocalLang = true, .remote = &remote});
    EXPECT_EQ(manager.GetLocalizedValue("Player"), "Jugador");
    EXPECT_FALSE(host.GetLog().Contains(LogLevel::Info, "se llamo al loadremotelocalization"));
}

TEST_F(LocalizationManagerTest, TheFirstTextOfAKeyRepeatedInTheBuiltInTablesWins) {
    // The merge goes in order: the first "Play" is kept, its repeat and the one in secondAsset are
    // ignored, and "Only" is added as a new key. laterTableOfTheFirst shares a setting with
    // firstAsset, so the search has already moved on to the next setting before reaching it.
    const LanguajeData firstAsset{Language::English, {{"Play", "First asset"}, {"Play", "Repeated in the asset"}}};
    const LanguajeData secondAsset{Language::English, {{"Play", "Second asset"}, {"Only", "Only in the second"}}};
    const LanguajeData laterTableOfTheFirst{Language::English, {{"Later", "Never taken"}}};
    LocalizationManager& manager =
        Start({.gameLanguage = Language::English,
               .forceLocalLang = true,
               .localizationSettings = {{{firstAsset, laterTableOfTheFirst}}, {{secondAsset}}}});
    EXPECT_EQ(manager.GetLocalizedValue("Play"), "First asset");
    EXPECT_EQ(manager.GetLocalizedValue("Only"), "Only in the second");
    EXPECT_EQ(manager.GetLocalizedValue("Later"), "Missing_KeyLater") << "one table per asset";
}

TEST_F(LocalizationManagerTest, TheFirstTextOfAKeyRepeatedInTheRemoteTableWins) {
    const MemoryRemoteLanguageSource remote(
        {{"English", Table(2, R"({"key": "Play", "value": "first"}, {"key": "Play", "value": "second"})")}});
    LocalizationManager& manager = Start({.gameLanguage = Language::English, .remote = &remote});
    // The reader passes both items on in order; it is the merge that drops "second".
    EXPECT_EQ(manager.GetLocalizedValue("Play"), "first");
}

TEST_F(LocalizationManagerTest, AMissingKeyShowsTheMarkerAndIsLoggedAtEachLookup) {
    const LanguajeData table{Language::Spanish, {{"Blank", ""}, {"Play", "Jugar"}}};
    LocalizationManager& manager =
        Start({.gameLanguage = Language::Spanish, .forceLocalLang = true, .localizationSettings = {{{table}}}});
    // Drops the lines written during start-up, so the counts below cover the lookups alone.
    host.GetLog().Clear();

    EXPECT_EQ(manager.GetLocalizedValue("Nope"), "Missing_KeyNope");
    EXPECT_EQ(manager.GetLocalizedValue("Nope"), "Missing_KeyNope");
    // Two lookups give two lines, since a missing key is not remembered.
    EXPECT_EQ(host.GetLog().Count(LogLevel::Info, "missing key: Nope"), 2);

    EXPECT_EQ(manager.GetLocalizedValue("Blank"), "Missing_KeyBlank");
    EXPECT_EQ(host.GetLog().Count(LogLevel::Info, "Blank"), 0) << "an empty text is not logged";
    EXPECT_EQ(manager.GetLocalizedValue("Play"), "Jugar");
}

TEST_F(LocalizationManagerTest, BeforeAnyLoadEveryKeyIsMissing) {
    host.GetRuntime().AddScene("Splash", [](engine::Scene&) {});
    host.Start();
    engine::SceneObject& asleep = host.GetRuntime().CreateObject("LocalizationManager");
    // Deactivated before the component is added, so Awake does not run and nothing is loaded.
    // Start is not used in this test because its scene holds an active manager.
    asleep.SetActive(false);
    LocalizationManager& manager =
        asleep.AddComponent<LocalizationManager>(LocalizationManagerOptions{.localizationSettings = {shipped}});
    EXPECT_FALSE(manager.isReady());
    // "Player" is in the shipped tables handed over in the options, but lookups read only the map,
    // which a load has to fill.
    EXPECT_EQ(manager.GetLocalizedValue("Player"), "Missing_KeyPlayer");
}

TEST_F(LocalizationManagerTest, ALanguageNoBuiltInTableHoldsIsReportedAndStillAnnounced) {
    const LanguajeData spanishOnly{Language::Spanish, {{"Play", "Jugar"}}};
    LocalizationManager& manager =
        Start({.gameLanguage = Language::Spanish, .forceLocalLang = true, .localizationSettings = {{{spanishOnly}}}});
    // The counter is connected after Start has done the first load, so it sees only the load made
    // below.
    int announced = 0;
    base::Event<>::Connection counting = manager.onLanguageLoaded.Connect([&] { ++announced; });

    manager.GameLanguage = Language::Portuguese;
    manager.StartUp();
    manager.LoadLocalization();

    // The event is raised even though no table matched, so listeners are told of a failed load
    // too.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(manager.isReady());
    EXPECT_EQ(host.GetLog().Count(LogLevel::Error, "Cannot Load Localization Settings"), 1);
    // "Play" was loaded in Spanish before; the marker shows that the failed load cleared the old
    // texts instead of keeping them.
    EXPECT_EQ(manager.GetLocalizedValue("Play"), "Missing_KeyPlay");
}

TEST_F(LocalizationManagerTest, ALoadAfterAChangeOfLanguageReplacesTheTableAndIsAnnouncedAgain) {
    LocalizationManager& manager = Start({.gameLanguage = Language::Spanish});
    ASSERT_EQ(manager.GetLocalizedValue("Start_M"), "Empezar");
    int announced = 0;
    base::Event<>::Connection counting = manager.onLanguageLoaded.Connect([&] { ++announced; });

    manager.GameLanguage = Language::Portuguese;
    // StartUp has to run between the change and the load: LoadLocalization reads CURRENT_LANG, not
    // GameLanguage, and would load Spanish again without it.
    manager.StartUp();
    EXPECT_EQ(manager.GetLocalizedValue("Start_M"), "Empezar") << "choosing a language loads nothing";
    manager.LoadLocalization();

    EXPECT_EQ(announced, 1);
    EXPECT_EQ(manager.CURRENT_LANG, "Portuguese");
    EXPECT_EQ(manager.GetLocalizedValue("Start_M"), "Começar");
}

TEST_F(LocalizationManagerTest, TheInstanceIsFoundInTheSceneAndKeptAcrossSceneLoads) {
    LocalizationManager& manager = Start({.gameLanguage = Language::English});
    host.GetRuntime().LoadScene("MainMenu");
    // The frame lets the requested scene load take effect before the checks.
    host.RunFrame();
    ASSERT_EQ(host.GetRuntime().GetActiveSceneName(), "MainMenu");
    // MainMenu creates no manager of its own, so the same address means the first one survived the
    // change of scene.
    EXPECT_EQ(LocalizationManager::Instance(), &manager);
    EXPECT_EQ(manager.GetLocalizedValue("Player"), "Player");
}

} // namespace
} // namespace app
