#include "engine/storage/JsonFilePreferenceStore.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/FileText.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class JsonFilePreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Path() / "prefs.json"; }

    void WriteFile(const fs::path& file, const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    std::vector<fs::path> FolderEntries() const {
        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) entries.push_back(entry.path());
        return entries;
    }

    TemporaryFolder folder_;
};

TEST_F(JsonFilePreferenceStoreTest, EveryTypeSurvivesASaveAndAReload) {
    const std::string awkwardText = "Jugador \"uno\" \\ ñ\n\t€";
    {
        JsonFilePreferenceStore store(File());
        store.SetInt("BGMVolume", 1);
        store.SetInt("Negative", -2147483647 - 1);
        store.SetFloat("PlayerTranslateSpeed", 0.1f);
        store.SetFloat("Whole", 1.0f);
        store.SetString("PlayerName", awkwardText);
        store.SetString("Empty", "");
        ASSERT_TRUE(store.Save());
    }
    JsonFilePreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetInt("BGMVolume"), 1);
    EXPECT_EQ(reloaded.GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetFloat("PlayerTranslateSpeed"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("Whole"), 1.0f);
    EXPECT_EQ(reloaded.GetString("PlayerName"), awkwardText);
    EXPECT_TRUE(reloaded.HasKey("Empty"));
    // A whole float stays a float and an int stays an int.
    EXPECT_EQ(reloaded.GetInt("Whole"), 0);
    EXPECT_EQ(reloaded.GetFloat("BGMVolume"), 0.0f);
    // The file is a plain JSON object a person can read.
    const nlohmann::json document = nlohmann::json::parse(*ReadFileText(File()));
    EXPECT_EQ(document.at("PlayerTranslateSpeed").dump(), "0.1");
}

TEST_F(JsonFilePreferenceStoreTest, ADeletedKeyStaysAbsentAfterReload) {
    {
        JsonFilePreferenceStore store(File());
        store.SetFloat("PlayerTranslateSpeed", 0.25f);
        store.SetString("SavedGameKey", "{}");
        store.Save();
        store.DeleteKey("PlayerTranslateSpeed");
        store.Save();
    }
    JsonFilePreferenceStore reloaded(File());
    EXPECT_FALSE(reloaded.HasKey("PlayerTranslateSpeed"));
    EXPECT_EQ(reloaded.GetFloat("PlayerTranslateSpeed"), 0.0f);
    EXPECT_EQ(reloaded.GetString("SavedGameKey"), "{}");
}

TEST_F(JsonFilePreferenceStoreTest, TheFileIsReadableOnlyByItsUser) {
    WriteFile(File(), R"({"BGMVolume": 0})");
    fs::permissions(File(), fs::perms(0644));
    JsonFilePreferenceStore store(File());
    store.SetInt("SFXVolume", 1);
    ASSERT_TRUE(store.Save());
    struct stat status {};
    ASSERT_EQ(::stat(File().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(JsonFilePreferenceStoreTest, PendingChangesAreWrittenWhenTheStoreCloses) {
    { JsonFilePreferenceStore(File()).SetInt("MatchDuration", 42); }
    EXPECT_EQ(JsonFilePreferenceStore(File()).GetInt("MatchDuration"), 42);
}

TEST_F(JsonFilePreferenceStoreTest, ALeftoverTemporaryFileDoesNotReplaceTheSavedOne) {
    WriteFile(File(), R"({"SFXVolume": 0})");
    WriteFile(folder_.Path() / "prefs.json.tmp-Ab12Cd", R"({"SFXVolume": 1, "half-writ)");
    JsonFilePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("SFXVolume"), 0);
    EXPECT_TRUE(store.HasKey("SFXVolume"));
}

// The system refuses to grow a file past the size limit, so the write into
// the temporary file fails before any rename can happen.
TEST_F(JsonFilePreferenceStoreTest, AWriteThatFailsBeforeTheRenameLeavesTheOldFileWhole) {
    const std::string oldText = R"({"SavedGameKey": "old match"})";
    WriteFile(File(), oldText);
    JsonFilePreferenceStore store(File());
    store.SetString("SavedGameKey", std::string(64 * 1024, 'x'));

    LogCapture log;
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = store.Save();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences not saved"));
    EXPECT_EQ(ReadFileText(File()), oldText);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{File()}) << "no temporary file is left behind";
    // A later save that succeeds writes the new value.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(JsonFilePreferenceStore(File()).GetString("SavedGameKey").size(), 64u * 1024u);
}

TEST_F(JsonFilePreferenceStoreTest, ASaveIntoAMissingFolderFailsWithAnErrorLine) {
    LogCapture log;
    JsonFilePreferenceStore store(folder_.Path() / "gone" / "prefs.json");
    store.SetInt("BGMVolume", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error, "Preferences not saved"), 1);
}

struct CorruptCase {
    const char* name;
    std::string text;
};

TEST_F(JsonFilePreferenceStoreTest, ACorruptFileIsKeptAsideReportedOnceAndTheStoreStartsEmpty) {
    const CorruptCase cases[] = {
        {"broken JSON", R"({"BGMVolume": 1,)"},
        {"empty file", ""},
        {"not an object", "[1, 2]"},
        {"a truth value", R"({"BGMVolume": true})"},
        {"a nested object", R"({"BGMVolume": {"on": 1}})"},
        {"an int out of range", R"({"MatchDuration": 4294967296})"},
        {"a float out of range", R"({"PlayerTranslateSpeed": 1e300})"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const fs::path file = folder.Path() / "prefs.json";
        std::ofstream(file, std::ios::binary) << c.text;

        LogCapture log;
        JsonFilePreferenceStore store(file);
        EXPECT_TRUE(store.AllValues().empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));

        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) entries.push_back(entry.path());
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].filename().string().rfind("prefs.json.corrupt-", 0), 0u) << entries[0];
        EXPECT_EQ(ReadFileText(entries[0]), c.text) << "the corrupt file is kept as it was";

        store.SetInt("BGMVolume", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(JsonFilePreferenceStore(file).GetInt("BGMVolume"), 1);
    }
}

TEST_F(JsonFilePreferenceStoreTest, ASecondCorruptFileDoesNotOverwriteTheFirstKeptAside) {
    for (const char* text : {"first broken", "second broken"}) {
        WriteFile(File(), text);
        JsonFilePreferenceStore store(File());
    }
    std::vector<std::string> kept;
    for (const fs::path& entry : FolderEntries()) kept.push_back(*ReadFileText(entry));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first broken", "second broken"}));
}

} // namespace
} // namespace engine
