/*
 * Checks how service settings are put together from a private JSON file and environment variables.
 * A fixture gives each test a fresh temporary folder and log capture; the tests load through a
 * fake environment, so the machine's own variables play no part. An empty optional in the result
 * means that service is off, and the captured log shows which problems were reported.
 */
#include "engine/settings/ServiceSettings.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The map lives inside the returned lookup, so the pointers it gives out stay valid as long as
// that lookup does. An unset name gives null, while a variable set to "" gives a pointer to an
// empty text; the override test needs the two to differ.
ServiceSettings::EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

class ServiceSettingsTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Path() / ServiceSettings::kFileName; }

    void Write(const std::string& text, fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) const {
        // The unnamed stream closes at the end of this statement, so the text is written before
        // the mode changes. The mode is set explicitly because the umask would otherwise decide
        // it.
        std::ofstream(File(), std::ios::binary) << text;
        fs::permissions(File(), mode);
    }

    TemporaryFolder folder_;
    LogCapture log_;
};

// The users address lacks a final slash so that a test can see one added; the two brand sites lack
// it too and must come back unchanged.
const char* const kFullFile = R"({
  "usersUrl": "https://users.example.test/api",
  "tournamentsUrl": "https://tournaments.example.test/",
  "achievementsUrl": "https://achievements.example.test/",
  "gamesUrl": "https://games.example.test/",
  "crmUrl": "https://crm.example.test/",
  "clientCredential": "c2RbleJ5ADBsJOYwwnUeKHwhtHP7kP==",
  "brandSiteSpanish": "https://es.example.test",
  "brandSitePortuguese": "https://pt.example.test",
  "registrationPage": "registro",
  "socialGraphUrl": "https://graph.example.test/",
  "gameKey": "0123456789abcdef01234567"
})";

TEST_F(ServiceSettingsTest, EveryEntryOfAPrivateFileIsReadAndBaseAddressesEndWithASlash) {
    Write(kFullFile);
    const ServiceSettings settings = ServiceSettings::Load(File(), Environment({}));
    EXPECT_EQ(settings.usersUrl, "https://users.example.test/api/");
    EXPECT_EQ(settings.tournamentsUrl, "https://tournaments.example.test/");
    EXPECT_EQ(settings.achievementsUrl, "https://achievements.example.test/");
    EXPECT_EQ(settings.gamesUrl, "https://games.example.test/");
    EXPECT_EQ(settings.crmUrl, "https://crm.example.test/");
    EXPECT_EQ(settings.clientCredential, "c2RbleJ5ADBsJOYwwnUeKHwhtHP7kP==");
    EXPECT_EQ(settings.brandSiteSpanish, "https://es.example.test");
    EXPECT_EQ(settings.brandSitePortuguese, "https://pt.example.test");
    EXPECT_EQ(settings.registrationPage, "registro");
    EXPECT_EQ(settings.socialGraphUrl, "https://graph.example.test/");
    EXPECT_EQ(settings.gameKey, "0123456789abcdef01234567");
    // A private, well-formed file loads without a log line.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ServiceSettingsTest, TheEnvironmentOverridesTheFileAndAnEmptyVariableSwitchesAnEntryOff) {
    Write(kFullFile);
    // The variables cover a replaced address, which also gains its final slash, an entry switched
    // off although the file has it, and a replaced credential. crmUrl has no variable and keeps
    // the file's value.
    const ServiceSettings settings =
        ServiceSettings::Load(File(), Environment({{"RONDA_USERS_URL", "https://other.example.test"},
                                                   {"RONDA_GAMES_URL", ""},
                                                   {"RONDA_CLIENT_CREDENTIAL", "ZnJvbS1lbnY="}}));
    EXPECT_EQ(settings.usersUrl, "https://other.example.test/");
    EXPECT_FALSE(settings.gamesUrl);
    EXPECT_EQ(settings.clientCredential, "ZnJvbS1lbnY=");
    EXPECT_EQ(settings.crmUrl, "https://crm.example.test/");
}

TEST_F(ServiceSettingsTest, WithoutFileOrVariablesEveryServiceIsOff) {
    const ServiceSettings settings = ServiceSettings::Load(File(), Environment({}));
    EXPECT_FALSE(settings.usersUrl);
    EXPECT_FALSE(settings.gamesUrl);
    EXPECT_FALSE(settings.clientCredential);
    EXPECT_FALSE(settings.gameKey);
    // Having no file is a normal state, not a problem to report.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ServiceSettingsTest, AFileOthersCanReadOrChangeIsIgnoredWithOneWarning) {
    // These are modes 0640 and 0602: read access for the group or write access for others is each
    // enough to reject the whole file.
    const fs::perms open[] = {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write};
    for (const fs::perms mode : open) {
        Write(kFullFile, mode);
        // Cleared on each round so that the count below covers this mode alone.
        log_.Clear();
        const ServiceSettings settings = ServiceSettings::Load(File(), Environment({}));
        EXPECT_FALSE(settings.usersUrl);
        EXPECT_FALSE(settings.clientCredential);
        EXPECT_EQ(log_.Count(LogLevel::Warning, "mode 0600"), 1);
    }
}

TEST_F(ServiceSettingsTest, BrokenFilesAndEntriesAreReportedWithoutTheirValues) {
    struct Case {
        const char* name;
        const char* text;
        const char* warning;
        // Separates a fault of the whole file from a fault of one entry: in the last two cases a
        // good usersUrl stands beside the bad entry and must still load.
        bool usersKept;
    };
    const Case cases[] = {
        {"not JSON", "{\"clientCredential\": \"c2VjcmV0\"", "not one JSON object", false},
        {"not an object", "[\"c2VjcmV0\"]", "not one JSON object", false},
        {"a value not a text", R"({"clientCredential": ["c2VjcmV0"], "usersUrl": "https://u.test/"})", "not a text",
         true},
        {"an unknown entry", R"({"password": "c2VjcmV0", "usersUrl": "https://u.test/"})", "unknown entry", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.text);
        log_.Clear();
        const ServiceSettings settings = ServiceSettings::Load(File(), Environment({}));
        EXPECT_FALSE(settings.clientCredential);
        EXPECT_EQ(settings.usersUrl.has_value(), c.usersKept);
        EXPECT_EQ(log_.Count(LogLevel::Warning, c.warning), 1);
        // Every case carries this same text as its bad content, so finding it in a log line would
        // mean a value had leaked.
        for (const LogLine& line : log_.Lines()) EXPECT_EQ(line.message.find("c2VjcmV0"), std::string::npos);
    }
}

TEST_F(ServiceSettingsTest, TheUsersFileIsFoundInTheConfigurationFolder) {
    fs::create_directories(folder_.Path() / "ronda");
    std::ofstream(folder_.Path() / "ronda" / ServiceSettings::kFileName) << R"({"gamesUrl": "https://g.test/"})";
    // Without this a usual umask would leave the file readable by others, and the load would
    // ignore it.
    fs::permissions(folder_.Path() / "ronda" / ServiceSettings::kFileName,
                    fs::perms::owner_read | fs::perms::owner_write);
    const std::string configHome = folder_.Path().string();
    const ServiceSettings settings = ServiceSettings::LoadForUser(Environment({{"XDG_CONFIG_HOME", configHome}}));
    EXPECT_EQ(settings.gamesUrl, "https://g.test/");
}

} // namespace
} // namespace engine
