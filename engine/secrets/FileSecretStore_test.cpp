/*
 * Runs the store on real files in a temporary folder and opens further stores on the same path, to
 * see what reached the disk and not just what one store remembers. The log is captured, so the
 * tests can check that a warning appears and that no secret value is in it.
 */
#include "engine/secrets/FileSecretStore.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/FileText.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileSecretStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Path() / FileSecretStore::kDefaultFileName; }

    TemporaryFolder folder_;
    LogCapture log_;
};

TEST_F(FileSecretStoreTest, ValuesSurviveANewStoreInAFileOnlyItsUserCanRead) {
    {
        FileSecretStore store(File());
        EXPECT_TRUE(store.Set("KestroToken", "token-1"));
        EXPECT_TRUE(store.Set("Other", "value"));
    }
    struct stat status {};
    ASSERT_EQ(::stat(File().c_str(), &status), 0);
    // The mask drops the file type, which st_mode also holds, and leaves the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    FileSecretStore reopened(File());
    EXPECT_EQ(reopened.Get("KestroToken"), "token-1");
    EXPECT_TRUE(reopened.Delete("KestroToken"));
    EXPECT_FALSE(FileSecretStore(File()).Get("KestroToken"));
    EXPECT_EQ(FileSecretStore(File()).Get("Other"), "value");
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(FileSecretStoreTest, ADamagedFileIsReportedOnceWithoutItsContentAndReplacedAtTheNextChange) {
    // The text ends inside the object, so the parse fails as a whole and even the complete first
    // entry is lost. The temporary stream closes at the end of the statement, before the store
    // reads the file.
    std::ofstream(File()) << R"({"KestroToken": "leaked-token", "broken": )";
    FileSecretStore store(File());
    EXPECT_FALSE(store.Get("KestroToken"));
    EXPECT_EQ(log_.Count(LogLevel::Warning, "damaged"), 1);
    for (const LogLine& line : log_.Lines()) EXPECT_EQ(line.message.find("leaked-token"), std::string::npos);

    EXPECT_TRUE(store.Set("KestroToken", "fresh"));
    EXPECT_EQ(FileSecretStore(File()).Get("KestroToken"), "fresh");
}

TEST_F(FileSecretStoreTest, AValueThatCannotBeWrittenIsStillServedAndReportedWithoutIt) {
    // The parent folder does not exist, so the write fails, but the table in memory has taken the
    // value by then.
    FileSecretStore store(folder_.Path() / "missing-folder" / "secrets.json");
    EXPECT_FALSE(store.Set("KestroToken", "kept-in-memory"));
    EXPECT_EQ(store.Get("KestroToken"), "kept-in-memory");
    EXPECT_EQ(log_.Count(LogLevel::Warning, "\"KestroToken\" could not be kept"), 1);
    for (const LogLine& line : log_.Lines()) EXPECT_EQ(line.message.find("kept-in-memory"), std::string::npos);
}

} // namespace
} // namespace engine
