/*
 * Tests the users client through real requests to a scripted test server, with EventLog turning
 * the events into lines of text. A typical test scripts a route, makes a call, runs the harness
 * until enough lines are there, and then compares the lines, the recorded requests, the stored
 * token and the error log. Server, token store and log live through a whole test, so the
 * table-driven tests clear or reset what would carry over from one row to the next. Further tests
 * cover cancelling, time-outs, secrets in files and log, and TLS.
 */
#include "online/UserServices.h"

#include "base/ConnectionBag.h"
#include "engine/http/testing/SelfSignedCertificate.h"
#include "engine/http/testing/SilentListener.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/FileText.h"
#include "engine/storage/JsonFilePreferenceStore.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "online/KestroManager.h"
#include "online/StoredUserRecord.h"
#include "online/testing/KestroManagerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A whole login answer: the user's required fields, a token to store and the code that
// onAuthSuccessfull hands on. A success thus reads "onAuthSuccessfull u-1 102".
const char* const kLoginAnswer =
    R"({"user": {"id": "u-1", "email": "ana@example.test"}, "token": "tok-1", "code": "102"})";

// Every event of the client and the manager's onUnauthorized, as lines.
class EventLog {
public:
    EventLog(UserServices& users, KestroManager& manager) {
        Text(users.onAuthFail, "onAuthFail");
        Text(users.onCreateFail, "onCreateFail");
        Text(users.onUpdateFail, "onUpdateFail");
        Text(users.onDeleteFail, "onDeleteFail");
        Text(users.onResetPasswordSuccess, "onResetPasswordSuccess");
        Text(users.onResetPasswordFail, "onResetPasswordFail");
        connections_.Listen(users.onAuthSuccessfull, [this](const User& user, const std::string& code) {
            lines.push_back("onAuthSuccessfull " + user.id + " " + code);
        });
        connections_.Listen(users.onCreateSuccessfull, [this](const User& user, const std::string& code) {
            lines.push_back("onCreateSuccessfull " + user.id + " " + code);
        });
        connections_.Listen(users.onUpdateSuccessfull,
                            [this](const User& user) { lines.push_back("onUpdateSuccessfull " + user.id); });
        connections_.Listen(users.onDeleteSuccessfull, [this] { lines.push_back("onDeleteSuccessfull"); });
        connections_.Listen(users.onFindSuccessfull,
                            [this](const User& user) { lines.push_back("onFindSuccessfull " + user.id); });
        // The id stands in brackets, so that an empty one is still visible as "[]".
        connections_.Listen(users.onFindFail, [this](const std::string& error, const std::string& id) {
            lines.push_back("onFindFail [" + id + "] " + error);
        });
        connections_.Listen(manager.onUnauthorized, [this] { lines.push_back("onUnauthorized"); });
    }

    std::vector<std::string> lines;

private:
    // name is captured by value, as the handler runs long after this call has returned.
    void Text(base::Event<const std::string&>& event, std::string name) {
        connections_.Listen(event, [this, name](const std::string& text) { lines.push_back(name + " " + text); });
    }
    // Declared after lines, so destroyed before it: the handlers' connections go before the list
    // they write to.
    base::ConnectionBag connections_;
};

class UserServicesTest : public KestroManagerFixture {
protected:
    explicit UserServicesTest(ServiceTestHarnessOptions options = {}) : KestroManagerFixture(std::move(options)) {}

    // Hides the fixture's StartManager, hence the qualified call. The new log is built before the
    // assignment drops the old one, so a test may call this again once the former manager is
    // destroyed.
    void StartManager(engine::ServiceSettings settings) {
        manager_ = &KestroManagerFixture::StartManager({.settings = std::move(settings)});
        users_ = KestroManager::userServices();
        ASSERT_NE(users_, nullptr);
        events_ = std::make_unique<EventLog>(*users_, *manager_);
    }
    void StartManager() { StartManager({.usersUrl = server_.BaseUrl(), .clientCredential = credential_}); }

    bool RunUntilEvents(std::size_t count) {
        return harness_.RunUntil([&] { return events_->lines.size() >= count; });
    }

    KestroManager* manager_ = nullptr;
    UserServices* users_ = nullptr;
    std::unique_ptr<EventLog> events_;
};

TEST_F(UserServicesTest, EveryCallSendsItsPathMethodHeadersAndBodyInKeyOrderAndRaisesItsSuccess) {
    const User user{.id = "u-1", .email = "ana@example.test", .nickName = "ana", .password = "pw-1"};
    // The whole request form: fields left empty are still sent, the password is included, and the
    // order is fixed because the body is compared as text.
    const std::string form = R"({"language":"","id":"u-1","email":"ana@example.test","firstName":"","lastName":"",)"
                             R"("type":"","nickName":"ana","gender":"","password":"pw-1","profilePicturePath":"",)"
                             R"("thumbnailPicturePath":"","ipAddress":"","role":"Player"})";
    const std::string userAnswer = R"({"user": {"id": "u-1", "email": "ana@example.test"}, "code": "200"})";
    struct Case {
        const char* name;
        std::function<void(UserServices&)> call;
        std::string route;
        std::string target;
        std::optional<std::string> body;
        std::string answer;
        std::string event;
    };
    // Each row pairs a call with what the server must see. FindUser's id is the hard one: its "/"
    // and "?" must arrive as "%2F" and "%3F", or the id would reach another path or start a query.
    // The route to script is given decoded, the target as sent.
    const std::vector<Case> cases = {
        {"Auth", [](UserServices& u) { u.Auth("ana@example.test", "pa \"ss\""); }, "POST /auth/", "/auth/",
         R"({"email":"ana@example.test","password":"pa \"ss\""})", kLoginAnswer, "onAuthSuccessfull u-1 102"},
        {"AuthFacebook", [](UserServices& u) { u.AuthFacebook("fb/1", "fb-access", "ana@example.test", "Ana"); },
         "POST /auth/facebook/", "/auth/facebook/",
         R"({"fb_id":"fb/1","fb_access_token":"fb-access","email":"ana@example.test","role":"Player",)"
         R"("profilePicturePath":"https://graph.example.test/fb%2F1/picture?width=179&height=222",)"
         R"("thumbnailPicturePath":"https://graph.example.test/fb%2F1/picture?width=80&height=80","nickName":"Ana"})",
         kLoginAnswer, "onAuthSuccessfull u-1 102"},
        {"AuthFirebase", [](UserServices& u) { u.AuthFirebase("uid-1", "jwt-1"); }, "POST /auth/firebase",
         "/auth/firebase", R"({"uid":"uid-1","idToken":"jwt-1"})", kLoginAnswer, "onAuthSuccessfull u-1 102"},
        {"CreateUser", [&](UserServices& u) { u.CreateUser(user); }, "POST /user/create/", "/user/create/", form,
         userAnswer, "onCreateSuccessfull u-1 200"},
        {"UpdateUser", [&](UserServices& u) { u.UpdateUser(user); }, "POST /user/update/", "/user/update/",
         R"({"user":)" + form + "}", userAnswer, "onUpdateSuccessfull u-1"},
        {"DeleteUser", [&](UserServices& u) { u.DeleteUser(user); }, "POST /user/destroy/", "/user/destroy/",
         R"({"user":)" + form + "}", "{}", "onDeleteSuccessfull"},
        {"FindUser", [](UserServices& u) { u.FindUser("a b/../c?d"); }, "GET /user/a b/../c?d",
         "/user/a%20b%2F..%2Fc%3Fd", std::nullopt, R"({"id": "a b/../c?d", "email": "e@x.test"})",
         "onFindSuccessfull a b/../c?d"},
        {"ResetPassword", [](UserServices& u) { u.ResetPassword("ana@example.test"); }, "POST /user/recover-password",
         "/user/recover-password", R"({"email":"ana@example.test"})", R"({"message": "mail sent"})",
         "onResetPasswordSuccess mail sent"},
    };
    // The graph address needs its final "/", as the encoded id is appended straight to it.
    StartManager({.usersUrl = server_.BaseUrl(),
                  .clientCredential = credential_,
                  .socialGraphUrl = "https://graph.example.test/"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Script(c.route, {{.status = 200, .body = c.answer}});
        events_->lines.clear();
        // A login row leaves "tok-1" behind, and the next request would then carry it as Bearer
        // instead of the Basic credential checked below.
        tokens_.Delete(KestroManager::TOKEN_PREFS_KEY);
        const std::size_t before = server_.Requests().size();

        c.call(*users_);
        ASSERT_TRUE(RunUntilEvents(1));

        EXPECT_THAT(events_->lines, ElementsAre(c.event));
        const std::vector<RecordedRequest> requests = server_.Requests();
        // Fatal, because back() below needs a request; it also shows that the call went out only
        // once.
        ASSERT_EQ(requests.size(), before + 1);
        const RecordedRequest& sent = requests.back();
        EXPECT_EQ(sent.method, c.body ? "POST" : "GET");
        EXPECT_EQ(sent.target, c.target);
        EXPECT_EQ(sent.body, c.body.value_or(""));
        EXPECT_EQ(sent.Header("Content-Type"), "application/json");
        EXPECT_EQ(sent.Header("Authorization"), "Basic " + credential_);
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(UserServicesTest, EveryCallReportsAServerErrorThroughItsOwnFailureEventAndLogText) {
    const User user{.id = "u-1", .email = "ana@example.test"};
    struct Case {
        const char* name;
        std::function<void(UserServices&)> call;
        std::string route;
        const char* event;
        const char* log;
    };
    // The three logins share event and log text; the other calls have their own. FindUser's prefix
    // includes the id, as its event carries it.
    const std::vector<Case> cases = {
        {"Auth", [](UserServices& u) { u.Auth("e", "p"); }, "POST /auth/", "onAuthFail ", "User Service - Auth fail"},
        {"AuthFacebook", [](UserServices& u) { u.AuthFacebook("fb", "t", "e", "n"); }, "POST /auth/facebook/",
         "onAuthFail ", "User Service - Auth fail"},
        {"AuthFirebase", [](UserServices& u) { u.AuthFirebase("uid", "jwt"); }, "POST /auth/firebase", "onAuthFail ",
         "User Service - Auth fail"},
        {"CreateUser", [&](UserServices& u) { u.CreateUser(user); }, "POST /user/create/", "onCreateFail ",
         "User Service - Create fail"},
        {"UpdateUser", [&](UserServices& u) { u.UpdateUser(user); }, "POST /user/update/", "onUpdateFail ",
         "User Service - Update fail"},
        {"DeleteUser", [&](UserServices& u) { u.DeleteUser(user); }, "POST /user/destroy/", "onDeleteFail ",
         "User Service - Delete fail"},
        {"FindUser", [](UserServices& u) { u.FindUser("u-1"); }, "GET /user/u-1", "onFindFail [u-1] ",
         "User Service - Find fail"},
        {"ResetPassword", [](UserServices& u) { u.ResetPassword("e"); }, "POST /user/recover-password",
         "onResetPasswordFail ", "User Service - Reset password fail"},
    };
    StartManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Script(c.route, {{500, "{}"}});
        events_->lines.clear();
        harness_.Log().Clear();
        c.call(*users_);
        ASSERT_TRUE(RunUntilEvents(1));
        // A further frame gives a second event or log line the chance to show up.
        harness_.Host().RunFrame();
        EXPECT_THAT(events_->lines, ElementsAre(std::string(c.event) + "HTTP/1.1 500 Internal Server Error"));
        EXPECT_THAT(ErrorLines(), ElementsAre(std::string(c.log) + ". Error: HTTP/1.1 500 Internal Server Error"));
    }
}

TEST_F(UserServicesTest, ALoginStoresItsTokenBeforeItsEventAndLaterCallsCarryTheBearerToken) {
    StartManager();
    server_.Script("POST /auth/", {{.status = 200, .body = kLoginAnswer}});
    server_.Script("GET /user/u-1", {{.status = 200, .body = R"({"id": "u-1", "email": "e@x.test"})"}});
    // Stays empty unless the handler runs, so the comparison below also proves that it did.
    std::optional<std::string> tokenAtEvent;
    base::ConnectionBag bag;
    // The token is read inside the handler, as a read after the wait could not tell which came
    // first, storing or event.
    bag.Listen(users_->onAuthSuccessfull,
               [&](const User&, const std::string&) { tokenAtEvent = tokens_.Get(KestroManager::TOKEN_PREFS_KEY); });

    users_->Auth("ana@example.test", "pw");
    ASSERT_TRUE(RunUntilEvents(1));
    EXPECT_EQ(tokenAtEvent, "tok-1");
    users_->FindUser("u-1");
    ASSERT_TRUE(RunUntilEvents(2));

    EXPECT_EQ(server_.Requests().back().Header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(server_.Requests().back().Header("Content-Type"), "application/json");
}

TEST_F(UserServicesTest, TheStatusTableDecidesBetweenSuccessRenewalAndFailure) {
    struct Case {
        const char* name;
        std::vector<ScriptedAnswer> answers;
        std::vector<::testing::Matcher<std::string>> events;
        std::size_t requests;
        // What the token store holds afterwards; "tok-old" means that the call left it alone.
        std::optional<std::string> tokenAfter;
        bool logsOneError;
    };
    const std::string renewal = R"({"token": "tok-renewed"})";
    // Status 401 is announced before the failure event. With two 440s only the first renews: its
    // "tok-renewed" stays and "tok-again" is ignored. After 440 and 200 the login's own "tok-1"
    // ends up stored. The huge answer is 100 * 1024 = 102400 spaces before valid JSON, so only its
    // length can make it fail.
    const std::vector<Case> cases = {
        {"2xx", {{200, kLoginAnswer}}, {"onAuthSuccessfull u-1 102"}, 1, "tok-1", false},
        {"401", {{401, "{}"}}, {"onUnauthorized", StartsWith("onAuthFail HTTP/1.1 401")}, 1, "tok-old", true},
        {"440 then success", {{440, renewal}, {200, kLoginAnswer}}, {"onAuthSuccessfull u-1 102"}, 2, "tok-1", false},
        {"440 twice",
         {{440, renewal}, {440, R"({"token": "tok-again"})"}},
         {StartsWith("onAuthFail HTTP/1.1 440")},
         2,
         "tok-renewed",
         true},
        {"440 without a token", {{440, "{}"}}, {StartsWith("onAuthFail HTTP/1.1 440")}, 1, "tok-old", true},
        {"500", {{500, "{}"}}, {StartsWith("onAuthFail HTTP/1.1 500")}, 1, "tok-old", true},
        {"not JSON",
         {{200, "<html>portal</html>"}},
         {"onAuthFail HTTP/1.1 200 OK (malformed answer)"},
         1,
         "tok-old",
         true},
        {"user lacks email",
         {{200, R"({"user": {"id": "u-1"}, "token": "t", "code": "1"})"}},
         {"onAuthFail HTTP/1.1 200 OK (malformed answer)"},
         1,
         "tok-old",
         true},
        {"no token",
         {{200, R"({"user": {"id": "u-1", "email": "e"}, "code": "1"})"}},
         {"onAuthFail HTTP/1.1 200 OK (malformed answer)"},
         1,
         "tok-old",
         true},
        {"user of the wrong type",
         {{200, R"({"user": "u-1", "token": "t", "code": "1"})"}},
         {"onAuthFail HTTP/1.1 200 OK (malformed answer)"},
         1,
         "tok-old",
         true},
        {"huge",
         {{200, std::string(100 * 1024, ' ') + kLoginAnswer}},
         {"onAuthFail HTTP/1.1 200 OK (incomplete answer)"},
         1,
         "tok-old",
         true},
    };
    StartManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Script("POST /auth/", c.answers);
        // Each row starts from the same token, so that a change can be told from a leftover of the
        // row before.
        tokens_.Set(KestroManager::TOKEN_PREFS_KEY, "tok-old");
        events_->lines.clear();
        harness_.Log().Clear();
        const std::size_t before = server_.Requests().size();

        users_->Auth("ana@example.test", "pw");
        ASSERT_TRUE(RunUntilEvents(c.events.size()));
        // Two more frames let an event too many appear before the exact comparison.
        harness_.Host().RunFrames(2);

        EXPECT_THAT(events_->lines, ElementsAreArray(c.events));
        EXPECT_EQ(server_.Requests().size() - before, c.requests);
        EXPECT_EQ(tokens_.Get(KestroManager::TOKEN_PREFS_KEY), c.tokenAfter);
        // A repeat goes out with the renewed token.
        EXPECT_EQ(server_.Requests().back().Header("Authorization"),
                  c.requests == 2 ? "Bearer tok-renewed" : "Bearer tok-old");
        // A renewal that ends well logs nothing; a failing row logs one line, even after two 440
        // answers.
        if (c.logsOneError) {
            EXPECT_THAT(ErrorLines(), ElementsAre(StartsWith("User Service - Auth fail. Error: ")));
        } else {
            EXPECT_TRUE(ErrorLines().empty());
        }
    }
}

class UserServicesQuickTimeOutTest : public UserServicesTest {
protected:
    // The limit goes through the base constructor, as the fixture takes its options when it is
    // built. At 400 ms the silent address does not hold up the test for long.
    UserServicesQuickTimeOutTest() : UserServicesTest({.totalTimeout = std::chrono::milliseconds(400)}) {}
};

TEST_F(UserServicesQuickTimeOutTest, ARefusedConnectionOrATimeOutFailsTheCallWithoutAStatusLine) {
    int refusedPort = 0;
    {
        // The listener lives only in this block: it supplies a port number, and once it is
        // destroyed nothing answers there, so a connection is refused.
        engine::SilentListener closed;
        refusedPort = closed.Port();
    }
    // Stays open for the whole loop, so the second address gets no answer until the time-out.
    engine::SilentListener silent;
    const std::string addresses[] = {"http://127.0.0.1:" + std::to_string(refusedPort) + "/",
                                     "http://127.0.0.1:" + std::to_string(silent.Port()) + "/"};
    StartManager({.usersUrl = addresses[0], .clientCredential = credential_});
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        // The address can be changed on the running client, as it is read at each call.
        users_->BASE_TELCOS_URL = address;
        events_->lines.clear();
        harness_.Log().Clear();
        users_->Auth("ana@example.test", "pw");
        ASSERT_TRUE(RunUntilEvents(1));
        // Both failures read the same: "000 No Answer" stands where a status line would.
        EXPECT_THAT(events_->lines, ElementsAre("onAuthFail 000 No Answer"));
        EXPECT_THAT(ErrorLines(), ElementsAre("User Service - Auth fail. Error: 000 No Answer"));
        EXPECT_FALSE(tokens_.Get(KestroManager::TOKEN_PREFS_KEY));
    }
}

TEST_F(UserServicesTest, WithoutABaseAddressOrCredentialEveryCallFailsAtTheEndOfTheFrameWithoutARequest) {
    // The first setting lacks the address, the second the credential; either alone switches the
    // service off.
    const engine::ServiceSettings settings[] = {{.clientCredential = credential_}, {.usersUrl = server_.BaseUrl()}};
    for (const engine::ServiceSettings& setting : settings) {
        StartManager(setting);
        users_->Auth("ana@example.test", "pw");
        users_->FindUser("u-1");
        // The calls themselves raise nothing, so a handler does not run before its caller has the
        // call id.
        EXPECT_TRUE(events_->lines.empty());
        harness_.Host().RunFrame();
        EXPECT_THAT(events_->lines, ElementsAre("onAuthFail 000 Service Off", "onFindFail [u-1] 000 Service Off"));
        // The former manager goes, with a frame to finish it, before the next setting starts its
        // own.
        manager_->GetObject().Destroy();
        harness_.Host().RunFrame();
    }
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(UserServicesTest, AnEmptyIdentifierIsRefusedBeforeSending) {
    StartManager();
    users_->FindUser("");
    // The other fields are filled, so the empty account id alone causes the refusal.
    users_->AuthFacebook("", "fb-access", "ana@example.test", "Ana");
    harness_.Host().RunFrame();
    EXPECT_THAT(events_->lines, ElementsAre("onFindFail [] 000 Empty Identifier", "onAuthFail 000 Empty Identifier"));
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(UserServicesTest, ACancelledCallFailsOnceAndItsLateAnswerChangesNothing) {
    StartManager();
    server_.Script("POST /auth/", {{.status = 200, .body = kLoginAnswer, .delay = std::chrono::milliseconds(300)}});
    const UserServices::CallId call = users_->Auth("ana@example.test", "pw");
    // Without this wait the cancel could come before the request was sent, and no late answer
    // would exist to test.
    harness_.RunUntil([&] { return !server_.Requests().empty(); });
    users_->Cancel(call);
    // No frame runs in between: Cancel() raises the failure itself.
    EXPECT_THAT(events_->lines, ElementsAre("onAuthFail 000 Cancelled"));
    // 600 ms outlast the answer's delay of 300 ms, so a late answer would have arrived by now.
    harness_.RunFor(std::chrono::milliseconds(600));
    EXPECT_THAT(events_->lines, ElementsAre("onAuthFail 000 Cancelled"));
    // The late answer holds a token too; storing it would log in a user whose login was cancelled.
    EXPECT_FALSE(tokens_.Get(KestroManager::TOKEN_PREFS_KEY));
    EXPECT_EQ(users_->PendingCalls(), 0u);
}

TEST_F(UserServicesTest, FindRenewsOnceAndNeverAnnouncesUnauthorized) {
    StartManager();
    // The 440 is renewed with "tok-2", and the repeat then meets a 401.
    server_.Script("GET /user/u-1", {{440, R"({"token": "tok-2"})"}, {401, "{}"}});
    users_->FindUser("u-1");
    ASSERT_TRUE(RunUntilEvents(1));
    // The single line also shows that onUnauthorized was not raised, unlike for a login answered
    // with 401.
    EXPECT_THAT(events_->lines, ElementsAre(StartsWith("onFindFail [u-1] HTTP/1.1 401")));
    EXPECT_EQ(server_.Requests().size(), 2u);
    EXPECT_EQ(server_.Requests().back().Header("Authorization"), "Bearer tok-2");
    EXPECT_THAT(ErrorLines(), ElementsAre(StartsWith("User Service - Find fail. Error: HTTP/1.1 401")));
}

TEST_F(UserServicesTest, AResetFailureCarriesTheServicesCodeOrElseTheStatusLine) {
    StartManager();
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        ::testing::Matcher<std::string> event;
    };
    // A code may be text or a number; 510 is raised as "510". Without one, or with a body that is
    // not JSON, the status line is raised. The last row fails although the status is 200, because
    // "message" is missing.
    const Case cases[] = {
        {"code", {500, R"({"code": "300"})"}, "onResetPasswordFail 300"},
        {"numeric code", {400, R"({"code": 510})"}, "onResetPasswordFail 510"},
        {"no code", {503, "<html/>"}, StartsWith("onResetPasswordFail HTTP/1.1 503")},
        {"401 is not announced", {401, R"({"code": "401"})"}, "onResetPasswordFail 401"},
        {"success without message", {200, "{}"}, "onResetPasswordFail HTTP/1.1 200 OK (malformed answer)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Script("POST /user/recover-password", {c.answer});
        events_->lines.clear();
        users_->ResetPassword("ana@example.test");
        ASSERT_TRUE(RunUntilEvents(1));
        EXPECT_THAT(events_->lines, ElementsAre(c.event));
    }
}

TEST_F(UserServicesTest, NoSecretReachesTheLogOrThePreferenceFileThroughLoginRenewalAndLogout) {
    // Declared before the store, so destroyed after it: the folder outlives the object that writes
    // into it.
    engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.json";
    engine::JsonFilePreferenceStore preferences(file);
    StartManager();
    // The random part makes a match in the log or file unmistakable.
    const std::string password = "pw-" + RandomCredential();
    server_.Script("POST /auth/", {{200, R"({"user": {"id": "u-1", "email": "ana@example.test"}, "token": "tok-login",)"
                                         R"( "code": "1"})"}});
    // The lookup is renewed and then fails, so both the renewal and the logging of a failure are
    // run through.
    server_.Script("GET /user/u-1", {{440, R"({"token": "tok-renewed"})"}, {500, R"({"token": "tok-body"})"}});
    base::ConnectionBag bag;
    bag.Listen(users_->onAuthSuccessfull,
               [&](const User& user, const std::string&) { StoredUserRecord::Save(preferences, user); });

    users_->Auth("ana@example.test", password);
    ASSERT_TRUE(RunUntilEvents(1));
    users_->FindUser("u-1");
    ASSERT_TRUE(RunUntilEvents(2));
    // Read before the logout, since the deletion below could remove the very text being looked
    // for.
    const std::optional<std::string> fileDuringSession = engine::ReadFileText(file, 1 << 20).text;
    manager_->DeleteSessionToken();
    StoredUserRecord::Delete(preferences);

    ASSERT_TRUE(fileDuringSession);
    // Proves that the record was written; searching an empty file for secrets would prove nothing.
    EXPECT_THAT(*fileDuringSession, HasSubstr("ana@example.test"));
    const std::optional<std::string> fileAfter = engine::ReadFileText(file, 1 << 20).text;
    ASSERT_TRUE(fileAfter);
    for (const std::string& secret : {credential_, password, std::string("tok-login"), std::string("tok-renewed")}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(fileDuringSession->find(secret), std::string::npos);
        EXPECT_EQ(fileAfter->find(secret), std::string::npos);
        for (const engine::LogLine& line : harness_.Log().Lines())
            EXPECT_EQ(line.message.find(secret), std::string::npos);
    }
    EXPECT_FALSE(tokens_.Get(KestroManager::TOKEN_PREFS_KEY));
}

class UserServicesOverTlsTest : public UserServicesTest {
protected:
    // The certificate is static because the base class is built before the members of this class;
    // an ordinary member would not exist yet when its path is passed on.
    UserServicesOverTlsTest() : UserServicesTest({.trustedCaFile = certificate_.PemPath()}) {}

    // Names the loopback address, which verification compares with the host the client connects
    // to.
    static inline engine::SelfSignedCertificate certificate_{"IP:127.0.0.1"};
};

TEST_F(UserServicesOverTlsTest, ALoginOverVerifiedTlsSucceeds) {
    // The TLS server is local to this test; the settings below point the client at it instead of
    // server_.
    BackendTestServer tls(certificate_);
    tls.Script("POST /auth/", {{200, kLoginAnswer}});
    StartManager({.usersUrl = tls.BaseUrl(), .clientCredential = credential_});
    // Guards against passing over plain HTTP, which would show nothing about verification.
    ASSERT_THAT(tls.BaseUrl(), StartsWith("https://"));
    users_->Auth("ana@example.test", "pw");
    ASSERT_TRUE(RunUntilEvents(1));
    EXPECT_THAT(events_->lines, ElementsAre("onAuthSuccessfull u-1 102"));
    EXPECT_EQ(tls.Requests().size(), 1u);
}

} // namespace
} // namespace online
