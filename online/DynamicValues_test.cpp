/*
 * Runs the remote values against a scripted local server, with a real WebConnector between them. A
 * test usually seeds the cache or scripts an answer, creates the component, calls Init and runs
 * frames until an event is recorded; then it checks the events, the getters, the log and the
 * cached text. Seeding and changes to the network probe must come before Init, which reads both.
 * Further tests cover the path of a language table into the localization and the connector's own
 * queue and single instance.
 */
#include "online/DynamicValues.h"

#include "app/LocalizationManager.h"
#include "base/ConnectionBag.h"
#include "engine/device/Network.h"
#include "engine/http/testing/SilentListener.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/testhost/ClassWideReset.h"
#include "online/DynamicValuesLanguageSource.h"
#include "online/WebConnector.h"
#include "online/testing/BackendTestServer.h"
#include "online/testing/ServiceTestHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The events and the call queue belong to classes, not to the fixture, so what one test leaves in
// them would otherwise outlast it.
const engine::ClassWideResetRegistration resetRemoteValues{"remote values", [] {
                                                               DynamicValues::onDynamicValuesInstanceCreated.Clear();
                                                               DynamicValues::onAdMediatorDataArrived.Clear();
                                                               DynamicValues::onDynamicValuesFetchFailed.Clear();
                                                               WebConnector::ClearQueue();
                                                           }};

constexpr const char* kDefaultGameId = "0123456789abcdef01234567";
// Has to match the constructor's output byte for byte: compact, with the keys in the order they
// are inserted there.
constexpr const char* kDefaultValues =
    R"({"gameId":"0123456789abcdef01234567","dictionary":"not found","mediator":{}})";

class DynamicValuesTest : public ::testing::Test {
protected:
    DynamicValuesTest() {
        // Reachable unless a test sets another probe before Init; Initialise asks once, when it
        // decides whether to fetch.
        engine::Network::SetProbe([] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        // Each event is noted as one word in a shared list, so a test can check the order as well
        // as the number of events.
        connections_.Listen(DynamicValues::onDynamicValuesInstanceCreated, [this] { events_.push_back("created"); });
        connections_.Listen(DynamicValues::onAdMediatorDataArrived, [this] { events_.push_back("mediator"); });
        connections_.Listen(DynamicValues::onDynamicValuesFetchFailed, [this] { events_.push_back("failed"); });
        harness_.GetRuntime().CreateObject("WebConnector").AddComponent<WebConnector>(&harness_.Http());
    }

    // Creating the component loads and requests nothing; that waits for Init, which finds it by
    // searching the runtime.
    DynamicValues& MakeValues(std::optional<std::string> baseUrl) {
        return harness_.GetRuntime()
            .CreateObject("DynamicValues")
            .AddComponent<DynamicValues>(DynamicValuesOptions{.baseUrl = std::move(baseUrl),
                                                              .defaultGameId = kDefaultGameId,
                                                              .bundleIdentifier = "org.example.ronda",
                                                              .buildNumber = "7"});
    }
    DynamicValues& MakeValues() { return MakeValues(server_.BaseUrl()); }

    void Answer(int status, std::string body) { server_.Script("POST /game/builddata", {{status, std::move(body)}}); }
    std::string Cache() const { return engine::Preferences::Current().GetString(DynamicValues::LAST_VALUES_KEY); }
    // Stops at the first recorded event. An answer with a mediator raises both of its events
    // within one ParseDataKestro call, so both are in the list by then.
    bool RunUntilEvent() {
        return harness_.RunUntil([&] { return !events_.empty(); });
    }

    ServiceTestHarness harness_;
    BackendTestServer server_;
    std::vector<std::string> events_;
    // Declared after events_, so it is destroyed before the list its listeners write to.
    base::ConnectionBag connections_;
};

TEST_F(DynamicValuesTest, AFirstRunOfflineCachesTheBuiltInValuesAndEveryTextIsMissing) {
    engine::Network::SetProbe([] { return engine::NetworkReachability::NotReachable; });
    DynamicValues& values = MakeValues();
    DynamicValues::Init();
    // A queued call would start at the next frame, so after three frames an empty request list
    // shows that none was queued.
    harness_.Host().RunFrames(3);

    EXPECT_EQ(Cache(), kDefaultValues);
    EXPECT_EQ(values.GetGameId(), kDefaultGameId);
    EXPECT_TRUE(values.IsAvailable());
    // The built-in dictionary is the text "not found", not an object, so the lookup misses and
    // logs the id.
    EXPECT_EQ(values.GetString("Spanish"), "");
    EXPECT_TRUE(harness_.Log().Contains(engine::LogLevel::Error, "DynamicValues MISSING KEY for id: Spanish"));
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_TRUE(events_.empty());
}

TEST_F(DynamicValuesTest, TheFetchSendsItsBodyWithoutAuthorizationAndAnAnswerReplacesTheValues) {
    // The game id carries quotes inside its own text, and the dictionary holds one entry for each
    // kind the getters convert.
    const std::string answer =
        R"({"gameId":"\"g-2\"","dictionary":{"text":"say \"hi\"\n","count":2,"ratio":0.5,"flag":0,)"
        R"("table":{"a":[1,2]}},"mediator":{"placement":"x"}})";
    Answer(200, answer);
    DynamicValues& values = MakeValues();
    DynamicValues::Init();
    ASSERT_TRUE(RunUntilEvent());

    ASSERT_EQ(server_.Requests().size(), 1u);
    const RecordedRequest sent = server_.Requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/game/builddata");
    EXPECT_EQ(sent.body, R"({"applicationId":"org.example.ronda","os":"Android","buildCode":"7"})");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_FALSE(sent.Header("Authorization"));

    // The mediator event comes first, so its listeners run before those waiting for the values.
    EXPECT_THAT(events_, ElementsAre("mediator", "created"));
    EXPECT_EQ(values.GetGameId(), "g-2");
    // Equal to the byte because the answer is written compactly and Json keeps the key order. The
    // cached id still has its inner quotes; they are removed when it is read.
    EXPECT_EQ(Cache(), answer);
    EXPECT_EQ(engine::Preferences::Current().GetString(DynamicValues::MEDIATOR_KEY), R"({"placement":"x"})");
    EXPECT_EQ(values.GetString("text"), "say \"hi\"\n");
    // An entry that is not a text comes back as compact JSON, which is how a whole table can be
    // fetched as a string.
    EXPECT_EQ(values.GetString("table"), R"({"a":[1,2]})");
    EXPECT_EQ(values.GetString("count"), "2");
    EXPECT_EQ(values.GetInt("count"), 2);
    EXPECT_FLOAT_EQ(values.GetFloat("ratio"), 0.5f);
    EXPECT_TRUE(values.GetBool("count"));
    EXPECT_FALSE(values.GetBool("flag"));
    EXPECT_EQ(values.GetJson("table"), Json::parse(R"({"a":[1,2]})"));
    EXPECT_FALSE(values.GetJson("absent"));
}

TEST_F(DynamicValuesTest, TheCachedValuesServeTheNextStartWithoutNetwork) {
    engine::Preferences::Current().SetString(DynamicValues::LAST_VALUES_KEY,
                                             R"({"gameId":"cached-id","dictionary":{"greeting":"hola"}})");
    // With no network there is no request, so what the getters give below can only come from the
    // cache.
    engine::Network::SetProbe([] { return engine::NetworkReachability::NotReachable; });
    DynamicValues& values = MakeValues();
    DynamicValues::Init();
    EXPECT_EQ(values.GetGameId(), "cached-id");
    EXPECT_EQ(values.GetString("greeting"), "hola");
    EXPECT_TRUE(values.IsAvailable());
}

TEST_F(DynamicValuesTest, ANotFoundDictionaryKeepsThePreviousOneAndTheCacheButStillArrives) {
    const std::string cached = R"({"gameId":"old","dictionary":{"greeting":"hola"}})";
    engine::Preferences::Current().SetString(DynamicValues::LAST_VALUES_KEY, cached);
    // Neither the dictionary nor the mediator is an object, so neither is stored and the mediator
    // event is not raised. The game id is still taken.
    Answer(200, R"({"gameId":"new","dictionary":"not found","mediator":"not found"})");
    DynamicValues& values = MakeValues();
    DynamicValues::Init();
    ASSERT_TRUE(RunUntilEvent());

    EXPECT_THAT(events_, ElementsAre("created"));
    EXPECT_EQ(values.GetString("greeting"), "hola");
    EXPECT_EQ(values.GetGameId(), "new");
    // The new id lives in the member alone: the cache still says "old", and a restart before the
    // next good answer would begin with that.
    EXPECT_EQ(Cache(), cached);
}

TEST_F(DynamicValuesTest, ADictionaryWhoseTextsSayNotFoundIsStillTaken) {
    // What counts is that the dictionary is an object; the words "not found" inside one of its
    // texts do not matter.
    Answer(200, R"({"gameId":"g","dictionary":{"error":"User not found"}})");
    DynamicValues& values = MakeValues();
    DynamicValues::Init();
    ASSERT_TRUE(RunUntilEvent());
    EXPECT_EQ(values.GetString("error"), "User not found");
    EXPECT_THAT(Cache(), ::testing::HasSubstr("User not found"));
}

TEST_F(DynamicValuesTest, AFailedOrUnusableAnswerChangesNothingAndIsReportedOnce) {
    const std::string cached = R"({"gameId":"old","dictionary":{"greeting":"hola"}})";
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* logged;
    };
    // The first body would be usable, but its status 500 makes the call fail. The others arrive
    // with 200 and fail because ParseDataKestro gives false for such a text, which adds the
    // malformed note to the status line.
    const Case cases[] = {
        {"500", 500, R"({"gameId":"bad","dictionary":{"greeting":"x"}})", "HTTP/1.1 500"},
        {"not JSON", 200, "<html>portal</html>", "HTTP/1.1 200 OK (malformed answer)"},
        {"empty", 200, "", "HTTP/1.1 200 OK (malformed answer)"},
        {"an array", 200, R"([{"gameId":"bad"}])", "HTTP/1.1 200 OK (malformed answer)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so the comparison at the end of the round shows whether that
        // case touched the cache.
        engine::Preferences::Current().SetString(DynamicValues::LAST_VALUES_KEY, cached);
        Answer(c.status, c.body);
        // Without this the "failed" left by the previous round would end RunUntilEvent at once.
        events_.clear();
        harness_.Log().Clear();
        DynamicValues& values = MakeValues();
        DynamicValues::Init();
        ASSERT_TRUE(RunUntilEvent());
        // The extra frames give a second report the chance to show up before the events are
        // counted.
        harness_.Host().RunFrames(2);

        EXPECT_THAT(events_, ElementsAre("failed"));
        EXPECT_EQ(harness_.Log().Count(engine::LogLevel::Error, "Dynamic Values - Get values fail. Error: "), 1);
        EXPECT_TRUE(harness_.Log().Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(values.GetGameId(), "old");
        EXPECT_EQ(values.GetString("greeting"), "hola");
        EXPECT_EQ(Cache(), cached);
        // Initialise works once per instance, so each round needs a new one, and the old one must
        // be gone before the next Init or Instance would return it again.
        values.GetObject().Destroy();
        harness_.Host().RunFrame();
    }
}

TEST_F(DynamicValuesTest, WithoutTheServiceTheFetchFailsAtTheEndOfTheFrame) {
    MakeValues(std::nullopt);
    DynamicValues::Init();
    // Nothing has been raised yet although Init has returned: the failure waits for the end of the
    // frame.
    EXPECT_TRUE(events_.empty());
    harness_.Host().RunFrame();
    EXPECT_THAT(events_, ElementsAre("failed"));
    EXPECT_TRUE(
        harness_.Log().Contains(engine::LogLevel::Error, "Dynamic Values - Get values fail. Error: 000 Service Off"));
}

TEST_F(DynamicValuesTest, ADamagedCacheIsReplacedByTheBuiltInValuesWithOneWarning) {
    engine::Network::SetProbe([] { return engine::NetworkReachability::NotReachable; });
    // The first text is cut off and does not parse. The other two are valid JSON, an array and a
    // text, but not objects, and are replaced just the same.
    for (const char* damaged : {R"({"gameId": "trunc)", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(damaged);
        engine::Preferences::Current().SetString(DynamicValues::LAST_VALUES_KEY, damaged);
        harness_.Log().Clear();
        DynamicValues& values = MakeValues();
        DynamicValues::Init();
        EXPECT_EQ(Cache(), kDefaultValues);
        EXPECT_EQ(values.GetGameId(), kDefaultGameId);
        EXPECT_EQ(harness_.Log().Count(engine::LogLevel::Warning, "cached values are damaged"), 1);
        values.GetObject().Destroy();
        harness_.Host().RunFrame();
    }
}

TEST_F(DynamicValuesTest, NumbersAreReadTruncatedAndClampedAndAnythingElseGivesZeroWithAnError) {
    // A cache without a game id is accepted too; gameId then stays empty.
    engine::Preferences::Current().SetString(
        DynamicValues::LAST_VALUES_KEY,
        R"({"dictionary":{"two":2,"zero":0,"text":"12","real":3.9,"negative":-3.9,"huge":1e12,"word":"abc","list":[1]}})");
    engine::Network::SetProbe([] { return engine::NetworkReachability::NotReachable; });
    DynamicValues& values = MakeValues();
    DynamicValues::Init();
    struct Case {
        const char* id;
        int expected;
        bool error;
    };
    // The fraction is dropped toward zero, so 3.9 gives 3 and -3.9 gives -3, while 1e12 stops at
    // INT_MAX. "text" holds the digits 12 as a string and is still read as a number.
    const Case cases[] = {{"two", 2, false},  {"zero", 0, false},      {"text", 12, false},
                          {"real", 3, false}, {"negative", -3, false}, {"huge", INT_MAX, false},
                          {"word", 0, true},  {"list", 0, true},       {"absent", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        harness_.Log().Clear();
        EXPECT_EQ(values.GetInt(c.id), c.expected);
        // The error line is what tells a stored 0 from the 0 given for a word, a list or a missing
        // key. GetInt leaves the logging to Number, so there is one line, not two.
        EXPECT_EQ(harness_.Log().Count(engine::LogLevel::Error), c.error ? 1 : 0);
    }
}

TEST_F(DynamicValuesTest, TheRemoteLanguageTableReachesTheLocalization) {
    // The table is an object under the language's name. GetString prints it as JSON text, and the
    // localization reads its entries from that.
    Answer(200, R"({"gameId":"g","dictionary":{"Spanish":{"m_lang":1,"m_items":[{"key":"Pay","value":"Pagar ya"}]}}})");
    MakeValues();
    DynamicValues::Init();
    ASSERT_TRUE(RunUntilEvent());

    const DynamicValuesLanguageSource source;
    // Created after the answer has arrived, so the source has the Spanish table whenever it is
    // asked.
    app::LocalizationManager& localization =
        harness_.GetRuntime()
            .CreateObject("Localization")
            .AddComponent<app::LocalizationManager>(
                app::LocalizationManagerOptions{.gameLanguage = app::Language::Spanish, .remote = &source});
    EXPECT_EQ(localization.GetLocalizedValue("Pay"), "Pagar ya");
}

TEST_F(DynamicValuesTest, QueuedCallsStartTogetherAtTheNextFrameAndAFailedOneNeverAnswers) {
    int closedPort = 0;
    {
        const engine::SilentListener closed;
        closedPort = closed.Port();
    }
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    server_.Script("POST /a", {{200, "one"}});
    std::vector<std::string> heard;
    // The comma expression records the text and then gives true, which accepts the answer.
    WebConnector::MakeCall({.url = server_.BaseUrl() + "a",
                            .onResponse = [&](const std::string& text) { return heard.push_back(text), true; }});
    WebConnector::MakeCall(
        {.url = refused,
         .onResponse = [&](const std::string& text) { return heard.push_back("late " + text), true; },
         .onFailure = [&](const std::string& status) { heard.push_back("failed " + status); }});
    // MakeCall has only queued both calls; the requests go out with the frame below.
    EXPECT_TRUE(server_.Requests().empty());
    harness_.Host().RunFrame();
    ASSERT_TRUE(harness_.RunUntil([&] { return heard.size() == 2; }));
    // The two calls run side by side and may end in either order. An entry starting with "late"
    // would mean that the refused call had answered as well.
    EXPECT_THAT(heard, ::testing::UnorderedElementsAre("one", StartsWith("failed ")));
    EXPECT_EQ(WebConnector::QueuedCalls(), 0u);
}

TEST_F(DynamicValuesTest, ASecondWebConnectorRemovesItsOwnObject) {
    // The fixture's constructor made this one, so the connector added below is the second.
    WebConnector* first = WebConnector::Get();
    engine::SceneObject& second = harness_.GetRuntime().CreateObject("Second");
    second.AddComponent<WebConnector>(&harness_.Http());
    // The surplus object needs a frame to disappear before the search below counts the connectors.
    harness_.Host().RunFrame();
    EXPECT_EQ(WebConnector::Get(), first);
    EXPECT_TRUE(harness_.GetRuntime().FindObjectsOfType<WebConnector>().size() == 1);
}

} // namespace
} // namespace online
