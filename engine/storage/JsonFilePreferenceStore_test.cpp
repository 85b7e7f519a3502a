/*
 * Exercises the preference store through real files in temporary folders. Typical tests prepare
 * the file, open a store, and then judge the result by reopening it, reading the raw bytes,
 * listing the folder or counting log lines. Scopes matter throughout, since closing a store may
 * itself write the file. Together the tests fix what survives a reload, what an interrupted or
 * failed save leaves behind, and how unusable files are treated.
 */
#include "engine/storage/JsonFilePreferenceStore.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/FileText.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a test reads back, with room for the files over the store's own cap.
std::optional<std::string> Contents(const fs::path& file) { return ReadFileText(file, 4 * kSmallFileMaxBytes).text; }

class JsonFilePreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Path() / "prefs.json"; }

    void WriteFile(const fs::path& file, const std::string& text) const {
        std::ofstream(file, std::ios::binary) << text;
    }

    // Lists the whole folder, so that a stray temporary or set-aside file shows up as an extra
    // entry.
    std::vector<fs::path> FolderEntries() const {
        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) entries.push_back(entry.path());
        return entries;
    }

    TemporaryFolder folder_;
};

TEST_F(JsonFilePreferenceStoreTest, EveryTypeSurvivesASaveAndAReload) {
    // Quotes, a backslash, control characters and non-ASCII letters need escaping or exact UTF-8
    // handling to come back unchanged.
    const std::string awkwardText = "Jugador \"uno\" \\ ñ\n\t€";
    {
        JsonFilePreferenceStore store(File());
        store.SetInt("BGMVolume", 1);
        // The smallest int, written as a subtraction because 2147483648 alone does not fit an int.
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
    // Reading a key as another type gives the default of that type, not a converted value;
    // BGMVolume holds the int 1, yet reads as 0.0 here.
    EXPECT_EQ(reloaded.GetFloat("BGMVolume"), 0.0f);
    // The file is a plain JSON object a person can read.
    const nlohmann::json document = nlohmann::json::parse(*Contents(File()));
    // The float is written in its own short form. Widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(document.at("PlayerTranslateSpeed").dump(), "0.1");
}

TEST_F(JsonFilePreferenceStoreTest, ADeletedKeyStaysAbsentAfterReload) {
    {
        JsonFilePreferenceStore store(File());
        store.SetFloat("PlayerTranslateSpeed", 0.25f);
        store.SetString("SavedGameKey", "{}");
        // This first save puts the key into the file, so the second one has to take it out again.
        store.Save();
        store.DeleteKey("PlayerTranslateSpeed");
        store.Save();
    }
    JsonFilePreferenceStore reloaded(File());
    EXPECT_FALSE(reloaded.HasKey("PlayerTranslateSpeed"));
    EXPECT_EQ(reloaded.GetFloat("PlayerTranslateSpeed"), 0.0f);
    // The text "{}" looks like JSON but must stay a text, not turn into a nested object.
    EXPECT_EQ(reloaded.GetString("SavedGameKey"), "{}");
}

TEST_F(JsonFilePreferenceStoreTest, TheFileIsReadableOnlyByItsUser) {
    WriteFile(File(), R"({"BGMVolume": 0})");
    // The old file starts out readable by everyone, which shows that the saved mode comes from the
    // store and is not carried over.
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
    // The leftover holds a different value and breaks off in the middle, as a write cut short
    // would leave it.
    WriteFile(folder_.Path() / "prefs.json.tmp-Ab12Cd", R"({"SFXVolume": 1, "half-writ)");
    JsonFilePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("SFXVolume"), 0);
    // A missing key would also read as 0, so this shows that the 0 above came from the file.
    EXPECT_TRUE(store.HasKey("SFXVolume"));
}

// The system refuses to grow a file past the size limit, so the write into
// the temporary file fails before any rename can happen.
TEST_F(JsonFilePreferenceStoreTest, AWriteThatFailsBeforeTheRenameLeavesTheOldFileWhole) {
    const std::string oldText = R"({"SavedGameKey": "old match"})";
    WriteFile(File(), oldText);
    JsonFilePreferenceStore store(File());
    // 64 KiB is far above the limit of 1024 bytes set below, so the save cannot fit.
    store.SetString("SavedGameKey", std::string(64 * 1024, 'x'));

    LogCapture log;
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, write fails with an error that Save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered, because an unprivileged process may raise that one again
    // afterwards.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, once the limit is back, since the limit would also hit
    // test output that goes to a file.
    const bool saved = store.Save();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences not saved"));
    EXPECT_EQ(Contents(File()), oldText);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{File()}) << "no temporary file is left behind";
    // A later save that succeeds writes the new value.
    EXPECT_TRUE(store.Save());
    // The long text stayed in memory through the failed save, so the second attempt needs no new
    // SetString.
    EXPECT_EQ(JsonFilePreferenceStore(File()).GetString("SavedGameKey").size(), 64u * 1024u);
}

TEST_F(JsonFilePreferenceStoreTest, ASaveIntoAMissingFolderFailsWithAnErrorLine) {
    LogCapture log;
    // Opening works without the folder, because a missing file just means no preferences; the save
    // fails since no temporary file can be created there.
    JsonFilePreferenceStore store(folder_.Path() / "gone" / "prefs.json");
    store.SetInt("BGMVolume", 1);
    EXPECT_FALSE(store.Save());
    // Counted while the store is still open, because its destructor tries the unsaved change once
    // more.
    EXPECT_EQ(log.Count(LogLevel::Error, "Preferences not saved"), 1);
}

struct CorruptCase {
    const char* name;
    std::string text;
};

TEST_F(JsonFilePreferenceStoreTest, ACorruptFileIsKeptAsideReportedOnceAndTheStoreStartsEmpty) {
    // The number cases pass different limits: 4294967296 is over the int maximum of 2147483647,
    // 1e300 fits a double but not a float, and 1e400 is too large even for a double. The last text
    // is valid JSON of 1048576 + 18 bytes, so its size alone rules it out.
    const CorruptCase cases[] = {
        {"broken JSON", R"({"BGMVolume": 1,)"},
        {"empty file", ""},
        {"not an object", "[1, 2]"},
        {"a truth value", R"({"BGMVolume": true})"},
        {"a nested object", R"({"BGMVolume": {"on": 1}})"},
        {"an int out of range", R"({"MatchDuration": 4294967296})"},
        {"a float out of range", R"({"PlayerTranslateSpeed": 1e300})"},
        {"a number past what JSON readers hold", R"({"PlayerTranslateSpeed": 1e400})"},
        {"a file over the size cap", R"({"PlayerName": ")" + std::string(1024 * 1024, 'x') + R"("})"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so that the entry count below concerns this file only.
        TemporaryFolder folder;
        const fs::path file = folder.Path() / "prefs.json";
        std::ofstream(file, std::ios::binary) << c.text;

        // Capture starts before the store is made, because the report comes from its constructor.
        LogCapture log;
        JsonFilePreferenceStore store(file);
        EXPECT_TRUE(store.AllValues().empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));

        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) entries.push_back(entry.path());
        // One entry means the file was renamed, not copied: nothing is left under the old name.
        ASSERT_EQ(entries.size(), 1u);
        // rfind with position 0 can match only at the start, so a result of 0 means the name
        // begins with this prefix. The time stamp after it varies and is not compared.
        EXPECT_EQ(entries[0].filename().string().rfind("prefs.json.corrupt-", 0), 0u) << entries[0];
        EXPECT_EQ(Contents(entries[0]), c.text) << "the corrupt file is kept as it was";

        store.SetInt("BGMVolume", 1);
        EXPECT_TRUE(store.Save());
        // Setting the file aside must leave the name free, so that the same store can save again.
        EXPECT_EQ(JsonFilePreferenceStore(file).GetInt("BGMVolume"), 1);
    }
}

TEST_F(JsonFilePreferenceStoreTest, ABrokenFileIsReportedByBytePositionWithoutQuotingItsContent) {
    // Both texts contain s3cr3t right where parsing goes wrong, the place an error message would
    // be most likely to quote.
    const CorruptCase cases[] = {
        {"an unterminated text", R"({"Token": "s3cr3t-token)"},
        {"a bare word", R"({"Token": s3cr3t})"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const fs::path file = folder.Path() / "prefs.json";
        std::ofstream(file, std::ios::binary) << c.text;

        LogCapture log;
        JsonFilePreferenceStore store(file);
        // Asserted rather than expected, since the next line takes the first log entry.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string line = log.Lines().at(0).message;
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        // The position lets a user find the fault without the log showing any of the content.
        EXPECT_NE(line.find("at byte "), std::string::npos) << line;
    }
}

TEST_F(JsonFilePreferenceStoreTest, AnEntryThatIsNotARegularFileIsReportedOnceAndLeftInPlace) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        // The type seen through links, which is why the link to the device expects a character
        // device.
        fs::file_type type;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         fs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const fs::path file = folder.Path() / "prefs.json";
        c.make(file);

        LogCapture log;
        {
            JsonFilePreferenceStore store(file);
            EXPECT_TRUE(store.AllValues().empty());
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(LogLevel::Error, file.string() + " is unreadable (not a regular file)"));
            store.SetInt("BGMVolume", 1);
            // A bare rename would put a regular file over the FIFO or the link; the check before
            // writing prevents that.
            EXPECT_FALSE(store.Save()) << "a save does not replace what the user put there";
        }
        EXPECT_EQ(fs::status(file).type(), c.type);
        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) entries.push_back(entry.path());
        // The same single entry shows both that nothing was renamed and that the refused saves
        // left no temporary file.
        EXPECT_EQ(entries, std::vector<fs::path>{file}) << "nothing is moved aside or left behind";
    }
}

TEST_F(JsonFilePreferenceStoreTest, AnInvalidUtf8TextIsSavedWithReplacementCharactersAndTheOtherKeysSurvive) {
    {
        JsonFilePreferenceStore store(File());
        store.SetInt("BGMVolume", 3);
        // \xC3 starts a two-byte character whose second byte is missing.
        store.SetString("PlayerName", "Jos\xC3");
        // Here \xE2\x82 are the first two bytes of a three-byte character, cut off by the K. The
        // broken text is in the key, so names need the same treatment as values.
        store.SetString("Cut\xE2\x82Key", "value");
        ASSERT_TRUE(store.Save());
        store.SetInt("SFXVolume", 2);
        // The first save must not leave the store in a state where the broken texts stop the next
        // one.
        ASSERT_TRUE(store.Save()) << "later saves keep working";
    }
    JsonFilePreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetInt("BGMVolume"), 3);
    EXPECT_EQ(reloaded.GetInt("SFXVolume"), 2);
    EXPECT_EQ(reloaded.GetString("PlayerName"), "Jos\xEF\xBF\xBD");
    // The two stray bytes become a single replacement character, EF BF BD, and the entry is found
    // only under this changed name.
    EXPECT_EQ(reloaded.GetString("Cut\xEF\xBF\xBDKey"), "value");
}

TEST_F(JsonFilePreferenceStoreTest, TemporaryFilesOfAnInterruptedSaveAreRemovedWhenTheStoreOpens) {
    WriteFile(File(), R"({"SFXVolume": 1})");
    for (const char* leftover : {"prefs.json.tmp-Ab12Cd", "prefs.json.tmp-000000"})
        WriteFile(folder_.Path() / leftover, R"({"SFXVolume": 2, "half-writ)");
    // Each of these names misses the pattern in one way: another file's prefix, five characters
    // instead of six, extra text after the six, or no relation at all.
    const std::vector<fs::path> kept = {folder_.Path() / "device-id.tmp-Ab12Cd",
                                        folder_.Path() / "prefs.json.tmp-short",
                                        folder_.Path() / "prefs.json.tmp-Ab12Cd.mine", folder_.Path() / "notes.txt"};
    for (const fs::path& file : kept) WriteFile(file, "the user's");
    // "Folder" has the right six letters, so only the check for a regular file keeps this
    // directory.
    fs::create_directory(folder_.Path() / "prefs.json.tmp-Folder");

    JsonFilePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("SFXVolume"), 1);
    std::vector<fs::path> expected = kept;
    expected.push_back(File());
    expected.push_back(folder_.Path() / "prefs.json.tmp-Folder");
    std::vector<fs::path> entries = FolderEntries();
    // Directory iteration has no fixed order, so both lists are sorted before they are compared.
    std::sort(entries.begin(), entries.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries, expected);
}

TEST_F(JsonFilePreferenceStoreTest, ASecondCorruptFileDoesNotOverwriteTheFirstKeptAside) {
    for (const char* text : {"first broken", "second broken"}) {
        WriteFile(File(), text);
        // Opening the store is enough to move the broken file aside. Nothing is changed, so
        // closing it writes no new prefs.json to add to the list below.
        JsonFilePreferenceStore store(File());
    }
    std::vector<std::string> kept;
    for (const fs::path& entry : FolderEntries()) kept.push_back(*Contents(entry));
    std::sort(kept.begin(), kept.end());
    // Both rounds usually fall within the same second, which makes the numbered name necessary.
    // The contents are compared instead of the names, so the test also holds when the second
    // changes in between.
    EXPECT_EQ(kept, (std::vector<std::string>{"first broken", "second broken"}));
}

} // namespace
} // namespace engine
