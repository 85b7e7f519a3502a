/*
 * Checks the loading of the built-in tables twice: once on the real assets folder, where nothing
 * may be logged, and once on a temporary folder with one good, one refused and one missing
 * document. A log capture made before each load collects the lines to be counted.
 */
#include "app/BuiltInLanguageTables.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace app {
namespace {

using engine::LogLevel;

// An assets folder holding the given language table documents.
class LanguageAssets {
public:
    void Write(const std::string& language, const std::string& text) {
        // The folder must exist before the stream opens a file in it. The stream is a temporary,
        // so the text is written out and closed by the end of the statement below.
        std::filesystem::create_directories(folder_.Path() / "Localization");
        std::ofstream(folder_.Path() / "Localization" / (language + ".json")) << text;
    }
    engine::Resources Resources() const { return engine::Resources(folder_.Path()); }
    std::filesystem::path File(const std::string& language) const {
        return folder_.Path() / "Localization" / (language + ".json");
    }

private:
    engine::TemporaryFolder folder_;
};

TEST(BuiltInLanguageTablesTest, TheShippedTablesAreReadInOrderWithoutALogLine) {
    engine::LogCapture log;
    const LocalizationSetting setting =
        BuiltInLanguageTables::Load(engine::Resources(engine::Resources::DefaultAssetsFolder()));
    ASSERT_EQ(setting.languajeData.size(), 3u);
    EXPECT_EQ(setting.languajeData[0].m_lang, Language::Spanish);
    EXPECT_EQ(setting.languajeData[1].m_lang, Language::English);
    EXPECT_EQ(setting.languajeData[2].m_lang, Language::Portuguese);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(BuiltInLanguageTablesTest, ARefusedOrMissingTableIsLeftOutWithOneErrorLineNamingItsFileAndKey) {
    LanguageAssets assets;
    assets.Write("Spanish", R"({"m_lang": 1, "m_items": [{"key": "Play", "value": "Jugar"}]})");
    // The value is a number instead of a text, which refuses the whole table. Portuguese is not
    // written at all, so the two failures take different paths.
    assets.Write("English", R"({"m_lang": 2, "m_items": [{"key": "Play", "value": 5}]})");
    engine::LogCapture log;

    const LocalizationSetting setting = BuiltInLanguageTables::Load(assets.Resources());

    ASSERT_EQ(setting.languajeData.size(), 1u);
    EXPECT_EQ(setting.languajeData[0].m_lang, Language::Spanish);
    // One line for English and one for Portuguese.
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, assets.File("English").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"m_items\"[0].\"value\" is not a text"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization/Portuguese"));
    EXPECT_EQ(log.Count(LogLevel::Error, "English"), 1) << "one line per refused table";
}

} // namespace
} // namespace app
