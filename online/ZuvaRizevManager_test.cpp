/*
 * Runs the poller against a scripted HTTP server and judges it from outside: by the requests the
 * server recorded, the lines the two events left in events_, the log and the preference store.
 * Make builds the manager and connects the listeners, so it comes first in each test. GetNewData
 * only starts a request; the harness then has to run until the effect shows, and only after that
 * are the results compared.
 */
#include "online/ZuvaRizevManager.h"

#include "base/ConnectionBag.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "online/KestroManager.h"
#include "online/testing/BackendTestServer.h"
#include "online/testing/RandomCredential.h"
#include "online/testing/ServiceTestHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace online {
namespace {

using ::testing::ElementsAre;

// Answers for LANG alone and gives null for other names, so the language settings of the machine
// running the tests play no part. The returned pointer belongs to the captured string and is good
// only while this lookup lives.
engine::SystemLanguage::EnvironmentLookup Locale(std::string locale) {
    return [locale = std::move(locale)](const char* name) -> const char* {
        return std::string_view(name) == "LANG" ? locale.c_str() : nullptr;
    };
}

class ZuvaRizevManagerTest : public ::testing::Test {
protected:
    // The default locale is Spanish, which is why the later tests script and expect the
    // "whatsNewES" entry.
    ZuvaRizevManager& Make(std::string locale = "es_AR.UTF-8") {
        engine::SceneObject& object = harness_.GetRuntime().CreateObject("Services");
        // The poller's options hold no credential, yet the first-request test expects one in the
        // Authorization header. This component is the one that is given it, so it is added to the
        // object ahead of the poller.
        object.AddComponent<KestroManager>(KestroManagerOptions{
            .http = &harness_.Http(), .settings = {.gamesUrl = server_.BaseUrl(), .clientCredential = credential_}});
        ZuvaRizevManager& manager =
            object.AddComponent<ZuvaRizevManager>(ZuvaRizevManagerOptions{.http = &harness_.Http(),
                                                                          .baseUrl = server_.BaseUrl(),
                                                                          .defaultGameId = "0123456789abcdef01234567",
                                                                          .bundleIdentifier = "org.example.ronda",
                                                                          .bundleVersionCode = "7",
                                                                          .environment = Locale(std::move(locale))});
        // Both listeners write to the same list under different prefixes, so one comparison checks
        // the contents and the order of the events.
        connections_.Listen(manager.OnWhatsNewRetrieveSuccess,
                            [this](const Json& whatsNew) { events_.push_back("whats new " + PrintJson(whatsNew)); });
        connections_.Listen(manager.OnSulvoURLRetrieveSuccess,
                            [this](const std::string& url) { events_.push_back("link " + url); });
        return manager;
    }
    std::string Pref(std::string_view key) const { return engine::Preferences::Current().GetString(key); }

    ServiceTestHarness harness_;
    BackendTestServer server_;
    const std::string credential_ = RandomCredential();
    std::vector<std::string> events_;
    // Declared last and so destroyed first, while the list that the listeners write to still
    // exists.
    base::ConnectionBag connections_;
};

TEST_F(ZuvaRizevManagerTest, TheWhatsNewKeyFollowsTheDeviceLanguage) {
    // Only the language part picks the key: "pt_BR.UTF-8" gives "whatsNewPT" with no trace of the
    // country. "C" names no language and falls to English.
    const std::map<std::string, std::string> cases = {{"es_ES.UTF-8", "whatsNewES"},
                                                      {"pt_BR.UTF-8", "whatsNewPT"},
                                                      {"en_GB.UTF-8", "whatsNewEN"},
                                                      {"C", "whatsNewEN"}};
    for (const auto& [locale, key] : cases) {
        SCOPED_TRACE(locale);
        ZuvaRizevManager& manager = Make(locale);
        EXPECT_EQ(manager.WHATSNEW_KEY, key);
        EXPECT_EQ(manager.serviceKeys, (std::vector<std::string>{key, "sulvoURL"}));
        manager.GetObject().Destroy();
        // Runs a frame after Destroy, before the next round creates its own "Services" object, to
        // keep the rounds apart.
        harness_.Host().RunFrame();
    }
}

TEST_F(ZuvaRizevManagerTest, AFirstRequestCarriesTheEarliestDateAndAnAnswerStoresTheIdAndAnnouncesItsData) {
    // The values are JSON texts inside JSON strings and are decoded twice: "\"abc\"" first gives
    // "abc" with its quotes, then plain abc. "ignored" matches no service key and must raise no
    // event.
    server_.Script("POST /game/builddata",
                   {{200, R"({"gameId":"\"abc\"","dictionary":{"whatsNewES":"{\"title\":\"Hola\\nMundo\"}",)"
                          R"("sulvoURL":"\"https://other.example.test\"","ignored":1}})"}});
    ZuvaRizevManager& manager = Make();
    // Checked before GetNewData: the earliest date is already stored when the manager has been
    // made, and the request below sends that same text as lastUpdate.
    EXPECT_EQ(Pref("SavedDate"), "0001-01-01 00:00:00");
    EXPECT_EQ(ZuvaRizevManager::GetGameID(), "0123456789abcdef01234567");

    manager.GetNewData();
    // Stops the test on a timeout. Two events also mean that a request was recorded, which front()
    // below relies on.
    ASSERT_TRUE(harness_.RunUntil([&] { return events_.size() == 2; }));

    // Requests returns a fresh vector by value, so the element is copied; a reference to it would
    // dangle after this statement.
    const RecordedRequest sent = server_.Requests().front();
    EXPECT_EQ(sent.target, "/game/builddata");
    EXPECT_EQ(
        sent.body,
        R"({"applicationId":"org.example.ronda","os":"android","buildCode":"7","lastUpdate":"0001-01-01 00:00:00"})");
    EXPECT_EQ(sent.Header("Authorization"), "Basic " + credential_);
    EXPECT_THAT(events_, ElementsAre("whats new {\"title\":\"Hola\\nMundo\"}", "link https://other.example.test"));
    EXPECT_EQ(ZuvaRizevManager::GetGameID(), "abc");
    EXPECT_EQ(Pref("SavedDate"), "2026-01-01 12:00:00");
    EXPECT_TRUE(manager.IsInvoking("GetNewData"));
}

TEST_F(ZuvaRizevManagerTest, AFailedMalformedOrIdlessAnswerStoresNothing) {
    // One answer for each way to fail: a bad status with an otherwise usable body, a body that is
    // not JSON, a missing id and a null id. The third carries a link, so it also shows that
    // nothing is announced without an id.
    const ScriptedAnswer answers[] = {{500, R"({"gameId":"bad","dictionary":{"sulvoURL":"x"}})"},
                                      {200, "<html/>"},
                                      {200, R"({"dictionary":{"sulvoURL":"x"}})"},
                                      {200, R"({"gameId":null})"}};
    ZuvaRizevManager& manager = Make();
    for (const ScriptedAnswer& answer : answers) {
        SCOPED_TRACE(answer.body);
        server_.Script("POST /game/builddata", {answer});
        // The wait below looks for exactly one failure line, so the line of the previous round has
        // to go first.
        harness_.Log().Clear();
        const std::size_t before = server_.Requests().size();
        manager.GetNewData();
        ASSERT_TRUE(harness_.RunUntil(
            [&] { return harness_.Log().Count(engine::LogLevel::Error, "Build Data - Get new data fail") == 1; }));
        // One call makes one request: a failure is not retried at once, and the polls queued by
        // earlier rounds have not come due.
        EXPECT_EQ(server_.Requests().size(), before + 1);
        EXPECT_TRUE(events_.empty());
        EXPECT_FALSE(engine::Preferences::Current().HasKey("gameId"));
        EXPECT_EQ(Pref("SavedDate"), "0001-01-01 00:00:00");
    }
}

} // namespace
} // namespace online
