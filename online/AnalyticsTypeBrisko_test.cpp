/*
 * Checks the CRM records against a scripted local server, comparing whole bodies, headers and
 * targets. The fixture configures the CRM, opens a session and gives each source of a game id its
 * own value, so that a body shows where its id came from. Some tests start the manager component,
 * others call the Analytics facade directly. Where nothing may be sent, the test runs on for a
 * while before it looks at the server.
 */
#include "online/AnalyticsTypeBrisko.h"

#include "engine/device/AppInfo.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/testhost/ClassWideReset.h"
#include "online/Analytics.h"
#include "online/AnalyticsManager.h"
#include "online/DynamicValues.h"
#include "online/VersionTracker.h"
#include "online/WebConnector.h"
#include "online/ZuvaRizevManager.h"
#include "online/testing/KestroManagerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both the facade and the call queue are class-wide: a call left queued by one test could
// otherwise reach the next one's server.
const engine::ClassWideResetRegistration resetAnalytics{"in-house analytics", [] {
                                                            Analytics::Shutdown();
                                                            WebConnector::ClearQueue();
                                                        }};

// The CRM records' body, in key order, with this build's version texts.
std::string SessionBody(const std::string& user) {
    // The text is compared as a whole, so the order of the keys counts as well. The user is pasted
    // in unescaped, so it must hold no quotes or backslashes.
    return R"({"user":")" + user + R"(","device_id":"dev-1","game":"zr-game","bundle_id":")" +
           std::string(engine::AppInfo::BundleIdentifier()) + R"(","platform":")" +
           std::string(engine::AppInfo::PlatformName()) + R"(","bundle_code":")" +
           std::string(engine::AppInfo::Version()) + R"(","bundle_version":"1"})";
}

class CrmRecordsTest : public KestroManagerFixture {
protected:
    CrmRecordsTest() {
        engine::ServiceSettings settings = AllServices();
        // The slash at the end is needed, since the record's path is appended as it stands.
        settings.crmUrl = server_.BaseUrl() + "crm/";
        StartManager({.settings = settings});
        // A session is open: the CRM records still carry the client credential.
        tokens_.Set(KestroManager::TOKEN_PREFS_KEY, "session-token");
        engine::Runtime& runtime = harness_.GetRuntime();
        runtime.CreateObject("Version").AddComponent<VersionTracker>();
        runtime.CreateObject("Web").AddComponent<WebConnector>(&harness_.Http());
        // "dv-game" is the remote id, for the registration; "zr-game" below is the stored one,
        // which the manager puts into the session.
        runtime.CreateObject("Values").AddComponent<DynamicValues>().gameId = "dv-game";
        engine::Preferences::Current().SetString(ZuvaRizevManager::GAMEID_KEY, "zr-game");
        server_.Script("POST /crm/session/create", {{.status = 200, .body = R"({"session":"s-1"})"}});
        server_.Script("POST /crm/register/create", {{.status = 200, .body = "{}"}});
    }

    // The fixture has stored a session token, so this also shows that the token does not replace
    // the client credential.
    void ExpectCredentialOnly(const RecordedRequest& request) {
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        EXPECT_EQ(request.Header("Authorization"), "Basic " + credential_);
    }

    // Asks for at least the count, so that an extra request does not keep it waiting; a test that
    // needs an exact number checks that itself.
    bool RunUntilRequests(std::size_t count) {
        return harness_.RunUntil([&] { return server_.Requests().size() >= count; });
    }
};

TEST_F(CrmRecordsTest, EveryStartSendsTheSessionRecordThroughTheQueueWithTheClientCredential) {
    // Only the device identifier is given: the in-house records do not depend on the SDK, which is
    // null here.
    harness_.GetRuntime()
        .CreateObject("Analytics")
        .AddComponent<AnalyticsManager>(AnalyticsManagerOptions{.deviceId = "dev-1"});
    ASSERT_TRUE(RunUntilRequests(1));
    // The server has the request before its answer is handled here. Waiting for the queue to empty
    // lets the answer's log line, read at the end, be written.
    ASSERT_TRUE(harness_.RunUntil([] { return WebConnector::QueuedCalls() == 0; }));

    const RecordedRequest request = server_.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/crm/session/create");
    EXPECT_EQ(request.body, SessionBody("")) << "no user logged in yet";
    ExpectCredentialOnly(request);
    EXPECT_TRUE(
        harness_.Log().Contains(engine::LogLevel::Error, R"(Server Response to Start Session: {"session":"s-1"})"));
}

TEST_F(CrmRecordsTest, TheUserIdSetBeforeASessionStartGoesIntoItsRecord) {
    // The facade works without the manager component, so the id and the session start can be given
    // directly, in the order that matters.
    Analytics::Init("dev-1");
    Analytics::SetUserId("u-1");
    Analytics::SessionStart(AnalyticsBuilder().Add(DataType::Game, "zr-game"));
    ASSERT_TRUE(RunUntilRequests(1));
    EXPECT_EQ(server_.Requests()[0].body, SessionBody("u-1"));
}

TEST_F(CrmRecordsTest, ARegistrationSendsItsRecordAtOnceWithTheRemoteGameIdAndTheBundleIdentifier) {
    Analytics::Init("dev-1");
    Analytics::RegistrationCompleted(AnalyticsBuilder()
                                         .Add(DataType::RegisteringTo, "u-9")
                                         .Add(DataType::Game, "builder-game")
                                         .Add(DataType::Label, "01-01-2026 12:00:00"));
    ASSERT_TRUE(RunUntilRequests(1));

    const RecordedRequest request = server_.Requests()[0];
    EXPECT_EQ(request.target, "/crm/register/create");
    // The body carries "dv-game" and not the builder's "builder-game", while the user and the
    // origin do come from the builder.
    EXPECT_EQ(request.body, R"({"user":"u-9","device_id":"dev-1","game":"dv-game","bundle_code":")" +
                                std::string(engine::AppInfo::BundleIdentifier()) +
                                R"(","bundle_version":"1","origin":"01-01-2026 12:00:00"})");
    ExpectCredentialOnly(request);
    // A queued call could still be listed at this point; the direct one never enters the queue.
    EXPECT_EQ(WebConnector::QueuedCalls(), 0u) << "not through the queue";
}

TEST_F(CrmRecordsTest, ARecordWhoseBuilderLacksARequiredKeyLogsTheFirstMissingOneAndSendsNothing) {
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* missing;
    };
    // The second case lacks both RegisteringTo and Game; only RegisteringTo is expected, as it
    // comes first in the list that is asserted.
    const std::vector<Case> cases = {
        {"session without Game", [] { Analytics::SessionStart(AnalyticsBuilder().Add(DataType::Screen, "x")); },
         "Game"},
        {"registration without anything",
         [] { Analytics::RegistrationCompleted(AnalyticsBuilder().Add(DataType::Label, "l")); }, "RegisteringTo"},
        {"registration without Label",
         [] {
             Analytics::RegistrationCompleted(
                 AnalyticsBuilder().Add(DataType::RegisteringTo, "u").Add(DataType::Game, "g"));
         },
         "Label"},
    };
    Analytics::Init("dev-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must see its own error line alone, as the match below allows exactly one.
        harness_.Log().Clear();
        c.send();
        EXPECT_THAT(ErrorLines(), ElementsAre(std::string("Analytics Assertion failed for ") + c.missing));
    }
    // Sending takes time, so an empty list right after the calls would prove nothing.
    harness_.RunFor(std::chrono::milliseconds(100));
    EXPECT_THAT(server_.Requests(), IsEmpty());
}

TEST_F(CrmRecordsTest, WithoutTheCrmsAddressNothingIsSent) {
    // The constructor's manager has the CRM address and must be gone before another can take its
    // place. The new one gets AllServices() without that address.
    KestroManager::instance()->GetObject().Destroy();
    harness_.Host().RunFrame();
    StartManager({.settings = AllServices()});
    Analytics::Init("dev-1");
    Analytics::SessionStart(AnalyticsBuilder().Add(DataType::Game, "g"));
    // All three required keys are present, so it is the missing address that stops this record,
    // not the assertion.
    Analytics::RegistrationCompleted(
        AnalyticsBuilder().Add(DataType::RegisteringTo, "u").Add(DataType::Game, "g").Add(DataType::Label, "l"));
    harness_.RunFor(std::chrono::milliseconds(100));
    EXPECT_THAT(server_.Requests(), IsEmpty());
    // The session record is dropped before it is queued, so no call is left waiting for an
    // address.
    EXPECT_EQ(WebConnector::QueuedCalls(), 0u);
}

TEST_F(CrmRecordsTest, ALongSessionAnswerIsLoggedShortened) {
    // Five times the logged length, so that a missing cut would show.
    server_.Script("POST /crm/session/create", {{.status = 200, .body = std::string(1000, 'x')}});
    Analytics::Init("dev-1");
    Analytics::SessionStart(AnalyticsBuilder().Add(DataType::Game, "g"));
    // The line is searched by its opening only, and its exact length is compared afterwards.
    ASSERT_TRUE(harness_.RunUntil(
        [&] { return harness_.Log().Contains(engine::LogLevel::Error, "Server Response to Start Session: "); }));
    // An exact match: 200 characters of the answer are kept, and the other 800 appear nowhere in
    // the error lines.
    EXPECT_THAT(ErrorLines(), ElementsAre("Server Response to Start Session: " +
                                          std::string(AnalyticsTypeBrisko::kLoggedAnswerChars, 'x')));
}

TEST(AnalyticsBuilder, EntriesChainAndAKeyAddedTwiceOrReadAbsentIsAnError) {
    AnalyticsBuilder builder;
    builder.Add(DataType::Game, "g").Add(DataType::Screen, "s");
    EXPECT_EQ(builder[DataType::Game], "g");
    EXPECT_EQ(builder.GetVal(DataType::Screen), "s");
    // The two ways of reading differ on an absent key: GetVal returns an empty optional, while the
    // index operator throws, as checked below.
    EXPECT_FALSE(builder.GetVal(DataType::Date));
    EXPECT_THROW(builder.Add(DataType::Game, "again"), std::logic_error);
    EXPECT_THROW(static_cast<void>(builder[DataType::Label]), std::out_of_range);
    // The refused second Add and the failed read have left both entries in place.
    EXPECT_TRUE(builder.Assert({DataType::Game, DataType::Screen}));
}

} // namespace
} // namespace online
