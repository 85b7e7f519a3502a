/*
 * Points the session bus at a socket path that does not exist, so the result does not depend on
 * the desktop running the tests, and checks the failed connection and the fallback to a file. The
 * variable belongs to the whole process, so the fixture restores its earlier state after each
 * test.
 */
#include "engine/secrets/UserSecretStore.h"

#include "engine/log/LogCapture.h"
#include "engine/secrets/FileSecretStore.h"
#include "engine/secrets/SecretServiceStore.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// A session bus address where nothing listens: no secret service answers.
class NoSecretServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The address is copied because setenv may invalidate the pointer getenv returned.
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved_ = address;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder_.Path() / "no-bus").string()).c_str(), 1);
    }
    void TearDown() override {
        // A variable that was unset before is removed again, not left empty.
        if (saved_)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", saved_->c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    TemporaryFolder folder_;
    LogCapture log_;
    std::optional<std::string> saved_;
};

TEST_F(NoSecretServiceTest, ConnectingAnswersNullWhenNoSecretServiceAnswers) {
    EXPECT_EQ(SecretServiceStore::Connect(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Info, "No secret service answers"), 1);
}

TEST_F(NoSecretServiceTest, TheUsersStoreFallsBackToAPrivateFileInTheDataFolder) {
    const DataFolder data(folder_.Path() / "data");
    const std::unique_ptr<SecretStore> store = OpenUserSecretStore(data);
    EXPECT_EQ(store->Kind(), "private file");
    EXPECT_TRUE(store->Set("KestroToken", "file-token"));
    // A separate store on the expected path shows that the value really went to that file.
    EXPECT_EQ(FileSecretStore(data.File(FileSecretStore::kDefaultFileName)).Get("KestroToken"), "file-token");
    EXPECT_EQ(log_.Count(LogLevel::Info, "Secrets are kept in the private file"), 1);
}

} // namespace
} // namespace engine
