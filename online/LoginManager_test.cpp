/*
 * Runs the login manager against a scripted server, fake social, Apple and hosted-authentication
 * SDKs, and a recording analytics back end. A test usually sets the fakes and scripts an answer,
 * creates the manager through StartLogin, makes a call and runs frames until enough events have
 * come. Record turns each event into one line of text in events_, so a test compares both the
 * content and the order of what was told. Answers need frames to arrive, which is why tests wait
 * on a count of events; some then run further frames to catch one event too many.
 */
#include "online/LoginManager.h"

#include "base/ConnectionBag.h"
#include "engine/crypto/Sha256.h"
#include "engine/device/Network.h"
#include "engine/runtime/SceneObject.h"
#include "engine/sdk/testing/FakeAppleSignIn.h"
#include "engine/sdk/testing/FakeHostedAuthentication.h"
#include "engine/sdk/testing/FakeSocialLoginSdk.h"
#include "engine/storage/Preferences.h"
#include "engine/testhost/ClassWideReset.h"
#include "online/Analytics.h"
#include "online/AnalyticsManager.h"
#include "online/StoredUserRecord.h"
#include "online/testing/KestroManagerFixture.h"
#include "online/testing/RecordingAnalyticsType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Analytics is reached through a static accessor, so its state would outlive a test without a
// shutdown.
const engine::ClassWideResetRegistration resetAnalytics{"in-house analytics", [] { Analytics::Shutdown(); }};

// The code is text, not a number, and comes out as the second argument of the success events.
const char* const kLoginAnswer =
    R"({"user": {"id": "u-1", "email": "ana@example.test", "nickName": "ana"}, "token": "tok-1", "code": "200"})";

class LoginManagerTest : public KestroManagerFixture {
protected:
    LoginManagerTest() {
        // The probe reads network_ at each call, so a test can change reachability after the
        // fixture is built.
        engine::Network::SetProbe([this] { return network_; });
        StartManager({.settings = AllServices()});
    }
    // The recording back end writes into this fixture.
    ~LoginManagerTest() override { Analytics::Shutdown(); }

    // Creates the manager with all fakes and attaches the recording listeners at once. No frame is
    // run here: Start, and with it the automatic login, comes in a later frame, when Record is
    // already listening. Preferences and fakes that the automatic login reads must therefore be
    // set before the first frame.
    LoginManager& StartLogin() {
        engine::SceneObject& object = harness_.GetRuntime().CreateObject("Login");
        login_ = &object.AddComponent<LoginManager>(LoginManagerOptions{.social = &social_,
                                                                        .appleSignIn = &apple_,
                                                                        .hostedAuthentication = &hosted_,
                                                                        .brandSite = "https://brand.example.test"});
        Record();
        return *login_;
    }

    void StartAnalytics() {
        harness_.GetRuntime().CreateObject("Analytics").AddComponent<AnalyticsManager>();
        harness_.Host().RunFrame(); // its session start
        // Added after that frame, so the session start is not in analytics_ and tests see just
        // their own calls.
        Analytics::Get()->AnaliticsTypes.push_back(std::make_unique<RecordingAnalyticsType>(analytics_));
    }

    void Record() {
        LoginManager& login = *login_;
        // The name is copied into the listener, which is called long after this helper has gone.
        auto text = [this](base::Event<const std::string&>& event, std::string name) {
            bag_.Listen(event, [this, name](const std::string& value) { events_.push_back(name + " " + value); });
        };
        bag_.Listen(login.OnBriskoLogInSuccess, [this](const User& user, const std::string& code) {
            events_.push_back("OnBriskoLogInSuccess " + user.id + " " + code);
        });
        bag_.Listen(login.OnBriskoRegisterSuccess, [this](const User& user, const std::string& code) {
            events_.push_back("OnBriskoRegisterSuccess " + user.id + " " + code);
        });
        text(login.OnBriskoLogInFailed, "OnBriskoLogInFailed");
        text(login.OnBriskoRegisterFailed, "OnBriskoRegisterFailed");
        text(login.OnBriskoResetPasswordSuccess, "OnBriskoResetPasswordSuccess");
        text(login.OnBriskoResetPasswordFailed, "OnBriskoResetPasswordFailed");
        bag_.Listen(login.OnAutoLogIn, [this](const User& user) { events_.push_back("OnAutoLogIn " + user.id); });
        bag_.Listen(login.OnLogOut, [this] { events_.push_back("OnLogOut"); });
        bag_.Listen(login.OnFacebookLogInSuccess, [this](const std::string& name, const std::string& id) {
            events_.push_back("OnFacebookLogInSuccess " + name + " " + id);
        });
        bag_.Listen(login.OnFacebookLogInFailed, [this] { events_.push_back("OnFacebookLogInFailed"); });
        bag_.Listen(login.FailedSinginWithApple, [this] { events_.push_back("FailedSinginWithApple"); });
        bag_.Listen(login.SignInCallback,
                    [this](const SignInCompletion& handle, const std::optional<std::string>& token) {
                        callbackThreads_.push_back(std::this_thread::get_id());
                        events_.push_back("SignInCallback " + std::to_string(static_cast<int>(handle.GetState())) +
                                          " " + handle.UserId() + " " + token.value_or("<none>"));
                    });
    }

    // The count covers all events since events_ was last cleared, not new ones only. More events
    // than asked also end the wait, so the exact list is left to the caller's own check.
    bool RunUntilEvents(std::size_t count) {
        return harness_.RunUntil([&] { return events_.size() >= count; });
    }

    engine::PreferenceStore& Preferences() { return engine::Preferences::Current(); }

    engine::NetworkReachability network_ = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::FakeSocialLoginSdk social_;
    engine::FakeAppleSignIn apple_;
    engine::FakeHostedAuthentication hosted_;
    LoginManager* login_ = nullptr;
    std::vector<std::string> events_;
    std::vector<std::string> analytics_;
    std::vector<std::thread::id> callbackThreads_;
    // Declared last, so it is destroyed first and drops the listeners before the vectors they
    // write to.
    base::ConnectionBag bag_;
};

TEST_F(LoginManagerTest, AtStartAStoredRecordLogsInAutomaticallyWithoutARequest) {
    StoredUserRecord::Save(Preferences(), {.id = "u-7", .email = "e@x.test"});
    StartLogin();
    harness_.Host().RunFrames(3);
    EXPECT_THAT(events_, ElementsAre("OnAutoLogIn u-7"));
    // No answer was scripted, and none was needed: the user came from the record alone.
    EXPECT_THAT(server_.Requests(), IsEmpty());
}

TEST_F(LoginManagerTest, AtStartNothingHappensWithoutNetworkOrWithoutARecordOrASocialSession) {
    struct Case {
        const char* name;
        bool record;
        bool socialSession;
        engine::NetworkReachability network;
    };
    const Case cases[] = {
        {"no network, a record", true, false, engine::NetworkReachability::NotReachable},
        {"no network, a social session", false, true, engine::NetworkReachability::NotReachable},
        {"network, no record, no social session", false, false,
         engine::NetworkReachability::ReachableViaCarrierDataNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one preference store, so a record from the case before must go.
        Preferences().DeleteKey(LoginManager::USERDATAPREF_KEY);
        if (c.record) StoredUserRecord::Save(Preferences(), {.id = "u-7", .email = "e@x.test"});
        social_.loggedIn = c.socialSession;
        network_ = c.network;
        events_.clear();
        login_ = nullptr;
        bag_.Clear();
        StartLogin();
        harness_.Host().RunFrames(3);
        EXPECT_THAT(events_, IsEmpty());
        EXPECT_EQ(social_.refreshes, 0);
        // Destroyed before the next case, which would otherwise have two managers running at once.
        login_->GetObject().Destroy();
        harness_.Host().RunFrame();
    }
    EXPECT_THAT(server_.Requests(), IsEmpty());
}

TEST_F(LoginManagerTest, AtStartALiveSocialSessionRefreshesItsTokenAndLogsInThroughTheBackend) {
    social_.loggedIn = true;
    social_.refreshResult = {.accessToken = "fb-token-2"};
    // The fake is keyed by the exact query. The automatic login asks for three fields, while
    // LogInFB also asks for gender and locale.
    social_.graphAnswers["me?fields=id,name,email"] = {.body = R"({"id": "fb1", "name": "Ana", "email": "a@x.test"})"};
    server_.Script("POST /auth/facebook/", {{.status = 200, .body = kLoginAnswer}});
    StartLogin();
    // Two events: the backend's success, then the social one that waited for it.
    ASSERT_TRUE(RunUntilEvents(2));

    EXPECT_EQ(social_.refreshes, 1);
    EXPECT_THAT(social_.queries, ElementsAre("me?fields=id,name,email"));
    EXPECT_EQ(login_->accessToken, "fb-token-2");
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_THAT(server_.Requests()[0].body, ::testing::StartsWith(R"({"fb_id":"fb1","fb_access_token":"fb-token-2",)"
                                                                  R"("email":"a@x.test","role":"Player",)"));
    EXPECT_THAT(events_, ElementsAre("OnBriskoLogInSuccess u-1 200", "OnFacebookLogInSuccess Ana fb1"))
        << "the social success is told once the backend accepted it";
}

TEST_F(LoginManagerTest, TheSocialLoginTellsItsFailureForAnErrorACancellationAnUnreadableProfileOrABackendRefusal) {
    struct Case {
        const char* name;
        engine::SocialLoginResult result;
        std::string profile;
        int backendStatus;
        std::vector<std::string> events;
        const char* logLine;
    };
    const std::string profile = R"({"id": "fb1", "name": "Ana"})";
    // The refused login has a log line of success because the social part did succeed; its failure
    // comes from the backend and raises only the backend's event. In the first case the log shows
    // the line break as the four characters \x0a.
    const std::vector<Case> cases = {
        {"error", {.error = "denied"}, profile, 200, {"OnFacebookLogInFailed"}, "Error Response:\\x0adenied"},
        {"cancelled", {}, profile, 200, {"OnFacebookLogInFailed"}, "Login cancelled by Player"},
        {"profile without an id",
         {.accessToken = "t"},
         R"({"name": "Ana"})",
         200,
         {"OnFacebookLogInFailed"},
         "Social login: the profile could not be read"},
        {"backend refuses",
         {.accessToken = "t"},
         profile,
         500,
         {"OnBriskoLogInFailed HTTP/1.1 500 Internal Server Error"},
         "Login was successful!"},
    };
    StartLogin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A session left by one case would hide a cancellation in the next, since
        // OnSocialLogInResult recognises it by the missing session.
        social_.loggedIn = false;
        social_.loginResult = c.result;
        social_.graphAnswers["me?fields=id,name,email,gender,locale"] = {.body = c.profile};
        // Scripted for each case, though the first three end before a request is sent.
        server_.Script("POST /auth/facebook/", {{.status = c.backendStatus, .body = kLoginAnswer}});
        events_.clear();
        harness_.Log().Clear();

        login_->LogInFB();
        ASSERT_TRUE(RunUntilEvents(1));
        // Further frames, so that a second failure event would show.
        harness_.Host().RunFrames(2);

        EXPECT_EQ(events_, c.events);
        // The unreadable profile is logged as an error, the other lines as information.
        EXPECT_TRUE(harness_.Log().Contains(engine::LogLevel::Info, c.logLine) ||
                    harness_.Log().Contains(engine::LogLevel::Error, c.logLine));
    }
    EXPECT_TRUE(social_.initialized) << "initialised before the first login";
    EXPECT_THAT(social_.permissionsAsked.front(), ElementsAre("email"));
}

TEST_F(LoginManagerTest, AProfileWithoutAnEMailLogsInWithAnEmptyOne) {
    social_.loginResult = {.accessToken = "t"};
    social_.graphAnswers["me?fields=id,name,email,gender,locale"] = {.body = R"({"id": "fb1", "name": "Ana"})"};
    server_.Script("POST /auth/facebook/", {{.status = 200, .body = kLoginAnswer}});
    StartLogin().LogInFB();
    ASSERT_TRUE(RunUntilEvents(2));
    // The field is sent empty, not left out.
    EXPECT_THAT(server_.Requests()[0].body, ::testing::HasSubstr(R"("email":"",)"));
}

TEST_F(LoginManagerTest, ABackendLoginStoresTheRecordWithoutPasswordAndTellsTheAnalyticsTheUserAndTheLoginKind) {
    struct Case {
        const char* name;
        bool socialSession;
        const char* code;
        const char* kind;
    };
    // All three log in by e-mail. The kind follows from the social session and the code, not from
    // the way of logging in, so the first case stays a Brisko login despite code 102.
    const Case cases[] = {
        {"no social session", false, "102", "Logged in With Brisko-Services"},
        {"social session, code 102", true, "102", "Usuario Creado y Autenticado"},
        {"social session, another code", true, "200", "Logged in With Facebook"},
    };
    StartAnalytics();
    StartLogin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        social_.loggedIn = c.socialSession;
        server_.Script("POST /auth/", {{.status = 200,
                                        .body = std::string(R"({"user": {"id": "u-1", "email": "ana@example.test"},)") +
                                                R"("token": "tok-1", "code": ")" + c.code + "\"}"}});
        events_.clear();
        analytics_.clear();
        login_->LogInBrisko("ana@example.test", "secret-pw");
        // One event is enough to wait for: the analytics calls follow in the same LoginCallback,
        // before the frame ends.
        ASSERT_TRUE(RunUntilEvents(1));

        // The user is set before the custom event is sent, so the order is part of the check.
        EXPECT_THAT(analytics_, ElementsAre("user u-1", std::string("custom Logueo de Usuario 0 | Login Code: ") +
                                                            c.code + " | " + c.kind));
    }
    // Read as raw text, so the password would be found under whatever field it stood.
    const std::string stored = Preferences().GetString(LoginManager::USERDATAPREF_KEY);
    EXPECT_THAT(stored, ::testing::HasSubstr(R"("id":"u-1")"));
    EXPECT_THAT(stored, ::testing::Not(::testing::HasSubstr("password")));
    EXPECT_THAT(stored, ::testing::Not(::testing::HasSubstr("secret-pw")));
}

TEST_F(LoginManagerTest, ALoginThatNobodyListensToStoresTheRecordAndTellsNoAnalytics) {
    StartAnalytics();
    StartLogin();
    // With no listener there is no event to wait for, so the wait below watches the stored record.
    // It is saved in the same LoginCallback that would call the analytics, so the list can be
    // checked at once.
    bag_.Clear();
    server_.Script("POST /auth/", {{.status = 200, .body = kLoginAnswer}});
    login_->LogInBrisko("ana@example.test", "pw");
    ASSERT_TRUE(harness_.RunUntil([&] { return StoredUserRecord::Exists(Preferences()); }));
    EXPECT_THAT(analytics_, IsEmpty());
}

TEST_F(LoginManagerTest, ARegistrationSendsTheNewAccountStoresItAndCompletesTheRegistrationForTheAnalytics) {
    StartAnalytics();
    StartLogin();
    // The panel sets the logged-in user when it shows the registration.
    bag_.Listen(login_->OnBriskoRegisterSuccess,
                [this](const User& user, const std::string&) { login_->currentLoggedUser = user; });
    server_.Script("POST /user/create/",
                   {{.status = 200, .body = R"({"user": {"id": "u-9", "email": "new@x.test"}, "code": "201"})"}});
    login_->RegisterBriskoUser("new@x.test", "pw-9");
    ASSERT_TRUE(RunUntilEvents(1));

    // The whole body is compared, so field order and empty fields count. "new" comes from the
    // address before the "@", both pictures from the brand site, and the id is empty because the
    // backend gives it in its answer.
    EXPECT_EQ(server_.Requests()[0].body,
              R"({"language":"","id":"","email":"new@x.test","firstName":"","lastName":"","type":"",)"
              R"("nickName":"new","gender":"","password":"pw-9",)"
              R"("profilePicturePath":"https://brand.example.test/images/usr-default.png",)"
              R"("thumbnailPicturePath":"https://brand.example.test/images/usr-default.png",)"
              R"("ipAddress":"0.0.0.0","role":"Player"})");
    EXPECT_THAT(events_, ElementsAre("OnBriskoRegisterSuccess u-9 201"));
    // The id is u-9, from the backend's answer, not the empty one that was sent.
    EXPECT_THAT(analytics_,
                ElementsAre(::testing::StartsWith("registration RegisteringTo=u-9 Game= Label=01-01-2026")));
    EXPECT_THAT(Preferences().GetString(LoginManager::USERDATAPREF_KEY), ::testing::Not(::testing::HasSubstr("pw-9")));
}

TEST_F(LoginManagerTest, ANewAccountTakesItsNicknameFromTheEMailBeforeTheFirstAt) {
    // "@x" has nothing before the sign and "no-at-sign" has no sign: both leave the nickname
    // empty, by different paths. "a@b@c" is cut at the first one.
    const struct {
        const char* email;
        const char* nickName;
    } cases[] = {{"ana@example.test", "ana"}, {"a@b@c", "a"}, {"@x", ""}, {"no-at-sign", ""}};
    LoginManager& login = StartLogin();
    for (const auto& c : cases) {
        const User user = login.CreateUser(c.email, "pw");
        EXPECT_EQ(user.nickName, c.nickName) << c.email;
        EXPECT_EQ(user.email, c.email);
        EXPECT_EQ(user.ipAddress, "0.0.0.0");
        EXPECT_EQ(user.id, "");
    }
}

TEST_F(LoginManagerTest, FailuresOfTheLoginTheRegistrationAndTheRecoveryReachTheirEvents) {
    StartLogin();
    server_.Script("POST /auth/", {{.status = 401, .body = "{}"}});
    server_.Script("POST /user/create/", {{.status = 409, .body = "{}"}});
    server_.Script("POST /user/recover-password", {{.status = 400, .body = R"({"code": "300"})"}});
    login_->LogInBrisko("a@x.test", "pw");
    // The counts go up to three because events_ is not cleared between calls; waiting after each
    // keeps the order fixed.
    ASSERT_TRUE(RunUntilEvents(1));
    login_->RegisterBriskoUser("a@x.test", "pw");
    ASSERT_TRUE(RunUntilEvents(2));
    login_->RestorePassword("a@x.test");
    ASSERT_TRUE(RunUntilEvents(3));
    // Login and registration tell the status line, the recovery the code from the body: 300 here,
    // though the status was 400.
    EXPECT_THAT(events_,
                ElementsAre("OnBriskoLogInFailed HTTP/1.1 401 Unauthorized",
                            "OnBriskoRegisterFailed HTTP/1.1 409 Conflict", "OnBriskoResetPasswordFailed 300"));
    EXPECT_FALSE(StoredUserRecord::Exists(Preferences()));
}

TEST_F(LoginManagerTest, WithTheUsersServiceOffALoginFailsAtTheEndOfTheFrameNotInsideTheCall) {
    // Set before the manager exists, so it finds no users service from the start.
    KestroManager::instance()->IncludeUserServices = false;
    StartLogin().LogInBrisko("a@x.test", "pw");
    EXPECT_THAT(events_, IsEmpty());
    // Because the event waits for the frame, a caller may subscribe after the call and still hear
    // it.
    harness_.Host().RunFrame();
    EXPECT_THAT(events_, ElementsAre("OnBriskoLogInFailed 000 Service Off"));
}

TEST_F(LoginManagerTest, LogoutLeavesTheSocialSessionDeletesRecordAndTokenAndTheNextRequestCarriesTheCredential) {
    StartLogin();
    // LogOut asks the SDK for both, so with either one false the social logout would not be
    // called.
    social_.initialized = true;
    social_.loggedIn = true;
    StoredUserRecord::Save(Preferences(), {.id = "u-1", .email = "e@x.test"});
    tokens_.Set(KestroManager::TOKEN_PREFS_KEY, "tok-1");
    login_->accessToken = "fb-token";

    login_->LogOut();
    // No frame was run: logging out is finished when the call returns.
    EXPECT_THAT(events_, ElementsAre("OnLogOut"));
    EXPECT_EQ(social_.logOuts, 1);
    EXPECT_FALSE(StoredUserRecord::Exists(Preferences()));
    EXPECT_FALSE(tokens_.Get(KestroManager::TOKEN_PREFS_KEY));
    EXPECT_EQ(login_->accessToken, "");

    server_.Script("POST /user/recover-password", {{.status = 200, .body = R"({"message": "sent"})"}});
    login_->RestorePassword("e@x.test");
    ASSERT_TRUE(RunUntilEvents(2));
    // With the session token deleted, the request goes out with the Basic credential instead.
    EXPECT_EQ(server_.Requests().back().Header("Authorization"), "Basic " + credential_);
}

TEST_F(LoginManagerTest, AnAppleSignInHandsTheCredentialToTheHostedServiceAndAnswersOnTheMainThread) {
    hosted_.signInResult = {.outcome = engine::HostedSignInOutcome::Succeeded, .userId = "apple-uid"};
    hosted_.token = "id-token-fresh";
    StartLogin();
    // The Apple SDK is taken when the component is enabled, so a frame is run before asking for
    // it.
    harness_.Host().RunFrame();
    ASSERT_TRUE(login_->IsAppleSignInAvailable());

    login_->LogInWithApple();
    ASSERT_EQ(apple_.requests.size(), 1u);
    const engine::AppleSignInRequest request = apple_.requests[0];
    EXPECT_TRUE(request.fullName && request.email && !request.state);
    // The fake answers when told to, so the request can be inspected while it is pending.
    apple_.AnswerCredential({.identityToken = "apple-jwt", .authorizationCode = "auth-code"});
    ASSERT_TRUE(RunUntilEvents(1));

    const auto signIns = hosted_.SignIns();
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns[0].identityToken, "apple-jwt");
    EXPECT_EQ(signIns[0].authorizationCode, "auth-code");
    EXPECT_EQ(signIns[0].rawNonce.size(), 32u);
    EXPECT_EQ(request.nonce, engine::Sha256::Hex(signIns[0].rawNonce)) << "Apple is given the raw nonce's digest";
    EXPECT_THAT(hosted_.TokenRequests(), ElementsAre(true)) << "a forced refresh";
    // State 1 with the user id and the fresh token: the callback waited for both hosted answers.
    EXPECT_THAT(events_, ElementsAre("SignInCallback 1 apple-uid id-token-fresh"));
    EXPECT_THAT(callbackThreads_, ElementsAre(std::this_thread::get_id()));
    // The hosted fake answers from other threads, without which the thread check above would prove
    // nothing.
    for (const std::thread::id worker : hosted_.AnswerThreads()) EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(LoginManagerTest, AnAppleSignInThatEndsBadlyTellsTheFailureAndItsCallbackExactlyOnce) {
    struct Case {
        const char* name;
        engine::HostedSignInResult result;
        std::optional<std::string> token;
        std::vector<std::string> events;
        int errorLines;
    };
    // A cancelled or failed sign-in has no user id, hence the two spaces in its line. A missing
    // fresh token is no failure: the handle stays resolved and just the token is absent. An error
    // line is logged only when the failure brings a text.
    const std::vector<Case> cases = {
        {"cancelled",
         {.outcome = engine::HostedSignInOutcome::Cancelled},
         {},
         {"FailedSinginWithApple", "SignInCallback 2  <none>"},
         0},
        {"failed with an error",
         {.outcome = engine::HostedSignInOutcome::Failed, .error = "expired credential"},
         {},
         {"FailedSinginWithApple", "SignInCallback 3  <none>"},
         1},
        {"failed without an error",
         {.outcome = engine::HostedSignInOutcome::Failed},
         {},
         {"FailedSinginWithApple", "SignInCallback 3  <none>"},
         0},
        {"no fresh token",
         {.outcome = engine::HostedSignInOutcome::Succeeded, .userId = "u"},
         {},
         {"SignInCallback 1 u <none>"},
         0},
    };
    StartLogin();
    harness_.Host().RunFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hosted_.signInResult = c.result;
        hosted_.token = c.token;
        events_.clear();
        harness_.Log().Clear();
        login_->LogInWithApple();
        apple_.AnswerCredential({.identityToken = "jwt", .authorizationCode = "code"});
        ASSERT_TRUE(RunUntilEvents(c.events.size()));
        // Three more frames give a repeated callback time to show.
        harness_.Host().RunFrames(3);
        EXPECT_EQ(events_, c.events);
        EXPECT_EQ(ErrorLines().size(), static_cast<std::size_t>(c.errorLines));
    }
}

TEST_F(LoginManagerTest, AnAppleErrorIsToldAndLoggedWithItsDomainAndAnotherCredentialKindIsIgnored) {
    StartLogin();
    harness_.Host().RunFrame();
    login_->LogInWithApple();
    apple_.AnswerError({.domain = "com.apple.AuthenticationServices", .message = "m"});
    harness_.Host().RunFrame();
    EXPECT_THAT(events_, ElementsAre("FailedSinginWithApple"));
    EXPECT_THAT(ErrorLines(), ElementsAre("Failed to Login With Apple: com.apple.AuthenticationServices"));

    events_.clear();
    login_->LogInWithApple();
    apple_.AnswerCredential({.isAppleIdCredential = false});
    harness_.Host().RunFrames(3);
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_TRUE(hosted_.SignIns().empty());
}

TEST_F(LoginManagerTest, TheDesktopOffersNeitherTheSocialLoginNorTheAppleSignIn) {
    // Default options leave the SDKs out, so the manager uses its own unavailable ones.
    LoginManager& login = harness_.GetRuntime().CreateObject("Desktop").AddComponent<LoginManager>();
    EXPECT_FALSE(login.IsSocialLoginAvailable());
    EXPECT_FALSE(login.IsAppleSignInAvailable());
    login.LogInWithApple();
    EXPECT_FALSE(login.signInCompleted);
}

TEST(LoginNonces, ARandomStringHasTheLengthAskedAndOnlyCharactersOfTheAlphabet) {
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // Bytes are drawn 16 at a time and about a quarter of them kept, so a length of 1 usually ends
    // inside the first draw and 100 needs many.
    for (const int length : {1, 16, 32, 100}) {
        const std::string text = LoginManager::GenerateRandomString(length);
        EXPECT_EQ(text.size(), static_cast<std::size_t>(length));
        EXPECT_EQ(text.find_first_not_of(alphabet), std::string::npos) << text;
        EXPECT_EQ(text.find('W'), std::string::npos);
    }
    // Two strings of 32 characters over 64 symbols carry 192 bits each, so an equal pair by chance
    // is out of the question.
    EXPECT_NE(LoginManager::GenerateRandomString(32), LoginManager::GenerateRandomString(32));
}

TEST(LoginNonces, ALengthBelowOneIsRefused) {
    for (const int length : {0, -1}) {
        try {
            LoginManager::GenerateRandomString(length);
            ADD_FAILURE() << length << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Expected nonce to have positive length");
        }
    }
}

TEST(LoginNonces, TheDigestOfANonceIsItsSha256InLowerCaseHex) {
    // The well-known SHA-256 test value for "abc".
    EXPECT_EQ(LoginManager::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace online
