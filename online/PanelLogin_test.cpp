// The login flows end to end: presses on the panel's own buttons and typing
// into its fields, through the pointer, against the scripted backend on
// 127.0.0.1, with the preference file and the token file on disk.
#include "online/PanelLogin.h"

#include "app/LocalizationManager.h"
#include "engine/device/Network.h"
#include "engine/http/testing/TestPictures.h"
#include "engine/sdk/testing/FakeSocialLoginSdk.h"
#include "engine/storage/FileText.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "online/StoredUserRecord.h"
#include "online/UserServices.h"
#include "online/testing/LoginPanelScene.h"
#include "online/testing/RandomCredential.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The password has nine characters but ten bytes in UTF-8 because of the ö, so the test of the
// mask can tell counting characters from counting bytes.
constexpr const char* kEmail = "ana@example.test";
constexpr const char* kPassword = "pa55-Wörd";
constexpr const char* kToken = "tok-8f2c61";
// Put together from kToken so that the expected token and the scripted one cannot drift apart.
const std::string kLoginAnswer = std::string(R"({"user": {"id": "u-1", "email": "ana@example.test",)") +
                                 R"("nickName": "Ana"}, "token": ")" + kToken + R"(", "code": "200"})";

std::string Localized(std::string_view key) { return app::LocalizationManager::Instance()->GetLocalizedValue(key); }

// Keeps the folder, the server and the credential for the whole test while the game itself can be
// started several times on them. That is what lets a test check what survives a restart.
class PanelLoginTest : public ::testing::Test {
protected:
    // One start of the game on the test's data folder.
    LoginPanelScene& Run(LoginPanelSceneOptions options = {}) {
        // The old scene is destroyed before the new one is created, so two games never work on the
        // same folder at once. References taken from an earlier Run are invalid after this.
        scene_.reset();
        // Overwrites whatever folder the caller passed, so each start in a test sees the files of
        // the one before.
        options.dataFolder = data_.Path();
        scene_ = std::make_unique<LoginPanelScene>(server_, credential_, options);
        scene_->Start();
        return *scene_;
    }

    PanelLogin& Panel() { return *scene_->panel; }
    // Reads the object's own flag. The same holds for SubPanelShown, which can therefore be true
    // for a card while the panel around it is hidden.
    bool PanelShown() { return Panel().GetObject().IsActiveSelf(); }
    // Uses the enumeration's value as an index, the same mapping the builder has to follow when it
    // fills panels.
    bool SubPanelShown(SubPanel subPanel) { return Panel().panels[static_cast<std::size_t>(subPanel)]->IsActiveSelf(); }

    // The menu's login button, then the form filled in and sent.
    void LogInThroughTheForm(const char* email = kEmail, const char* password = kPassword) {
        // Returns right after the tap without waiting for an answer; callers wait with RunUntil
        // for the state they expect.
        Panel().OpenLoginPanel();
        scene_->harness.Host().RunFrame();
        scene_->TypeInto(*Panel().login_EmailInputField, email);
        scene_->TypeInto(*Panel().login_PasswordInputField, password);
        scene_->TapOn(scene_->Shown("LogIn_M button"));
    }

    std::string FileBytes(const std::filesystem::path& file) {
        // A file that cannot be read gives an empty string, so a check that some text is absent
        // also holds when the file does not exist.
        return engine::ReadFileText(file, engine::kSmallFileMaxBytes).text.value_or("");
    }

    engine::TemporaryFolder data_;
    BackendTestServer server_;
    const std::string credential_ = RandomCredential();
    // Declared last so that it is destroyed first, while the server and the folder it was built on
    // still exist.
    std::unique_ptr<LoginPanelScene> scene_;
};

TEST_F(PanelLoginTest, AnEMailLoginThroughTheFormLogsTheUserInAndShowsTheNicknameInTheMenu) {
    server_.Script("POST /auth/", {{.status = 200, .body = kLoginAnswer}});
    Run();
    EXPECT_FALSE(PanelShown()) << "no record stored: the panel is hidden at start";

    Panel().OpenLoginPanel();
    scene_->harness.Host().RunFrame();
    scene_->TypeInto(*Panel().login_EmailInputField, kEmail);
    scene_->TypeInto(*Panel().login_PasswordInputField, kPassword);
    // Nine stars for nine characters, although the password takes ten bytes.
    EXPECT_EQ(Panel().login_PasswordInputField->GetDisplayedText(), "*********") << "masked";
    scene_->TapOn(scene_->Shown("LogIn_M button"));
    // Checked without running until the answer arrives: the field is emptied by the submit itself,
    // whatever the server says later.
    EXPECT_EQ(Panel().login_PasswordInputField->GetText(), "") << "emptied after the submit";
    // An assertion rather than an expectation, because the checks below read the request and the
    // user that exist only once the login has finished.
    ASSERT_TRUE(scene_->RunUntil([&] { return !PanelShown(); }));

    const std::vector<RecordedRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/auth/");
    // The ö is expected as its plain UTF-8 bytes, not as an escape sequence.
    EXPECT_EQ(requests[0].body, std::string(R"({"email":"ana@example.test","password":")") + kPassword + "\"}");
    // Before a token exists the request carries the game's own credential; the user's token takes
    // over only after the login.
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic " + credential_);
    EXPECT_EQ(scene_->playerName->GetText(), "Ana");
    EXPECT_FALSE(scene_->logInButton->IsActiveSelf());
    EXPECT_TRUE(scene_->logOutButton->IsActiveSelf());
    EXPECT_TRUE(scene_->optionsLogout->IsActiveSelf());
    ASSERT_TRUE(scene_->login->currentLoggedUser);
    EXPECT_EQ(scene_->login->currentLoggedUser->id, "u-1");
    // The user record goes to the preference file, while the token is looked for in its own store.
    EXPECT_THAT(FileBytes(scene_->PreferenceFile()), HasSubstr("UserDataPrefs"));
    EXPECT_EQ(scene_->tokens.Get(KestroManager::TOKEN_PREFS_KEY), kToken);
}

// One start serves all cases, so each round must end on the login form again for the next to
// begin. The last case, 418, has no message of its own and checks the fallback.
TEST_F(PanelLoginTest, EachRefusedLoginShowsItsMappedMessageAndEmptiesThePassword) {
    const struct {
        int status;
        const char* key;
    } cases[] = {{400, "logIn_txt_error_r_400"}, {401, "logIn_txt_error_s_401"}, {403, "logIn_txt_error_s_403"},
                 {406, "logIn_txt_error_s_406"}, {409, "logIn_txt_error_s_409"}, {500, "logIn_txt_error_s_500"},
                 {503, "logIn_txt_error_s_503"}, {418, "Unknow Error"}};
    Run();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server_.Script("POST /auth/", {{.status = c.status, .body = "{}"}});
        LogInThroughTheForm();
        ASSERT_TRUE(scene_->RunUntil([&] { return SubPanelShown(SubPanel::Error); }));

        EXPECT_EQ(Panel().resultTitle->GetText(), Localized("logIn_title_error"));
        EXPECT_EQ(Panel().resultMessage->GetText(), Localized(c.key));
        // If a key were missing, both sides of the comparison above could hold the same
        // placeholder and still match. A position other than 0 means the text does not start with
        // that marker.
        EXPECT_NE(Panel().resultMessage->GetText().rfind("Missing_Key", 0), 0u);
        EXPECT_FALSE(SubPanelShown(SubPanel::Login));
        EXPECT_EQ(Panel().login_PasswordInputField->GetText(), "");

        scene_->TapOn(scene_->Shown("Accept_M button"));
        EXPECT_TRUE(SubPanelShown(SubPanel::Login)) << "back to the form";
        EXPECT_FALSE(SubPanelShown(SubPanel::Error));
    }
    // Checked once after all eight refusals: none of them may leave a stored user behind.
    EXPECT_FALSE(StoredUserRecord::Exists(engine::Preferences::Current()));
    EXPECT_TRUE(scene_->logInButton->IsActiveSelf());
}

TEST_F(PanelLoginTest, APasswordResetSendsTheMailAndConfirmsIt) {
    server_.Script("POST /user/recover-password", {{.status = 200, .body = R"({"message": "sent"})"}});
    Run();
    Panel().OpenLoginPanel();
    scene_->harness.Host().RunFrame();
    scene_->TapOn(scene_->Shown("ForgotPassword_M link"));
    ASSERT_TRUE(SubPanelShown(SubPanel::RecoverPass));
    // Pressed with the field still empty on purpose, before anything is typed.
    scene_->TapOn(scene_->Shown("RecoverPassword_M button"));
    EXPECT_TRUE(server_.Requests().empty()) << "an empty e-mail sends nothing";

    scene_->TypeInto(*Panel().restore_RestorePassweordEmail, kEmail);
    scene_->TapOn(scene_->Shown("RecoverPassword_M button"));
    ASSERT_TRUE(scene_->RunUntil([&] { return SubPanelShown(SubPanel::Error); }));

    // Index 0 is the reset request, which also confirms that the earlier press with an empty field
    // sent nothing.
    EXPECT_EQ(server_.Requests()[0].target, "/user/recover-password");
    EXPECT_EQ(server_.Requests()[0].body, R"({"email":"ana@example.test"})");
    // The confirmation uses the same card as errors, so waiting for SubPanel::Error does not mean
    // failure; the title tells the two apart.
    EXPECT_EQ(Panel().resultTitle->GetText(), Localized("logIn_congratulations"));
    EXPECT_EQ(Panel().resultMessage->GetText(), Localized("logIn_mailSended"));
    EXPECT_FALSE(SubPanelShown(SubPanel::RecoverPass));
    EXPECT_FALSE(SubPanelShown(SubPanel::Login)) << "the confirmation alone";
    scene_->TapOn(scene_->Shown("Accept_M button"));
    EXPECT_TRUE(SubPanelShown(SubPanel::Login));
}

// The status is 400 in both cases and only the code in the body differs, so the message has to
// come from the body: code 300 gives the text for 300, not the one for 400.
TEST_F(PanelLoginTest, ARefusedPasswordResetShowsTheMessageOfTheServicesCode) {
    const struct {
        const char* code;
        const char* key;
    } cases[] = {{"300", "logIn_txt_error_g_300"}, {"510", "logIn_txt_error_g_510"}};
    Run();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        server_.Script("POST /user/recover-password",
                       {{.status = 400, .body = std::string(R"({"code": ")") + c.code + "\"}"}});
        Panel().OpenLoginPanel();
        scene_->harness.Host().RunFrame();
        scene_->TapOn(scene_->Shown("ForgotPassword_M link"));
        scene_->TypeInto(*Panel().restore_RestorePassweordEmail, kEmail);
        scene_->TapOn(scene_->Shown("RecoverPassword_M button"));
        ASSERT_TRUE(scene_->RunUntil([&] { return SubPanelShown(SubPanel::Error); }));
        EXPECT_EQ(Panel().resultMessage->GetText(), Localized(c.key));
        scene_->TapOn(scene_->Shown("Accept_M button"));
        // Accept only leads back to the form. Closing that too lets the next round open the panel
        // from the start.
        Panel().ClosePanel(static_cast<int>(SubPanel::Login));
    }
}

TEST_F(PanelLoginTest, LogoutDeletesTheRecordAndTheTokenAndShowsTheLoginButtonAgain) {
    server_.Script("POST /auth/", {{.status = 200, .body = kLoginAnswer}});
    Run();
    LogInThroughTheForm();
    ASSERT_TRUE(scene_->RunUntil([&] { return !PanelShown(); }));

    Panel().OpenCloseSessionPanel();
    scene_->harness.Host().RunFrame();
    ASSERT_TRUE(SubPanelShown(SubPanel::CloseSession));
    scene_->TapOn(scene_->Shown("LogOut_M button"));

    // No waiting here or below: the logout takes effect within the tap and does not depend on an
    // answer from the server.
    EXPECT_FALSE(PanelShown());
    EXPECT_THAT(FileBytes(scene_->PreferenceFile()), Not(HasSubstr("UserDataPrefs")));
    // Looks at the file as well as the store, so a token dropped only from memory would be
    // noticed.
    EXPECT_THAT(FileBytes(scene_->TokenFile()), Not(HasSubstr(kToken)));
    EXPECT_FALSE(scene_->tokens.Get(KestroManager::TOKEN_PREFS_KEY));
    EXPECT_TRUE(scene_->logInButton->IsActiveSelf());
    EXPECT_FALSE(scene_->logOutButton->IsActiveSelf());
    EXPECT_FALSE(scene_->optionsLogout->IsActiveSelf());
    EXPECT_EQ(scene_->playerName->GetText(), "");
    EXPECT_FALSE(scene_->login->currentLoggedUser);
    // Entry 1 is the authorization header; it must return to the game's credential so that later
    // requests no longer act for the user.
    EXPECT_EQ(scene_->kestro->GetHeaders()[1].value, "Basic " + credential_);
}

TEST_F(PanelLoginTest, TheMenuShowsTheUsersPictureAfterALoginAndTheDefaultOneAfterTheLogout) {
    // The login answer names a picture on the same test server. The path is appended to the base
    // address without a slash, so that address has to end in one.
    server_.Script("POST /auth/",
                   {{.status = 200,
                     .body = R"({"user": {"id": "u-1", "email": "ana@example.test", "nickName": "Ana",)"
                             R"("profilePicturePath": ")" +
                             server_.BaseUrl() + R"(pictures/ana.png"}, "token": "t", "code": "200"})"}});
    server_.Script("GET /pictures/ana.png",
                   {{.status = 200, .body = engine::TestPictures::Png(engine::TestPictures::Pattern(3, 3))}});
    Run();
    LogInThroughTheForm();
    // Waits for the avatar and not for the panel to close, because the picture comes from a second
    // request that may finish later.
    ASSERT_TRUE(scene_->RunUntil([&] { return scene_->playerAvatar->sprite != scene_->defaultAvatar; }));
    // The scripted picture is 3 by 3, so a width of 3 shows that the downloaded image is the one
    // in use.
    EXPECT_EQ(scene_->playerAvatar->sprite->Width(), 3);

    Panel().OpenCloseSessionPanel();
    scene_->harness.Host().RunFrame();
    scene_->TapOn(scene_->Shown("LogOut_M button"));
    EXPECT_EQ(scene_->playerAvatar->sprite, scene_->defaultAvatar);
}

TEST_F(PanelLoginTest, TheNextStartLogsTheUserInAutomaticallyWithoutARequest) {
    server_.Script("POST /auth/", {{.status = 200, .body = kLoginAnswer}});
    Run();
    LogInThroughTheForm();
    ASSERT_TRUE(scene_->RunUntil([&] { return !PanelShown(); }));
    ASSERT_EQ(server_.Requests().size(), 1u);

    // The second start shares the folder and the server, whose request list keeps growing across
    // starts; a count still at 1 means that this start sent nothing.
    Run();
    EXPECT_EQ(server_.Requests().size(), 1u) << "the stored record is used as it is";
    EXPECT_EQ(scene_->playerName->GetText(), "Ana");
    EXPECT_FALSE(scene_->logInButton->IsActiveSelf());
    EXPECT_TRUE(scene_->logOutButton->IsActiveSelf());
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(scene_->login->currentLoggedUser);
    EXPECT_EQ(scene_->login->currentLoggedUser->email, kEmail);
    // The token was read back from disk, since the scene that received it no longer exists.
    EXPECT_EQ(scene_->kestro->GetHeaders()[1].value, std::string("Bearer ") + kToken);
}

TEST_F(PanelLoginTest, NoSecretReachesTheLogOrThePreferenceFileThroughALoginARenewalAndALogout) {
    const std::string renewed = "tok-renewed-41d9";
    server_.Script("POST /auth/", {{.status = 200, .body = kLoginAnswer}});
    // The two answers are served in order: the first, 440, carries a new token, and the second
    // answers the repeated request. A single FindUser call thus runs through the whole renewal.
    server_.Script("GET /user/u-1", {{.status = 440, .body = R"({"token": ")" + renewed + "\"}"},
                                     {.status = 200, .body = R"({"id": "u-1", "email": "ana@example.test"})"}});
    Run();
    // Covers the password, both tokens and the game's credential. It is checked after each stage
    // because a later step could remove what an earlier one had leaked.
    const std::vector<std::string> secrets = {kPassword, kToken, renewed, credential_};
    auto expectNoSecret = [&](const char* stage) {
        SCOPED_TRACE(stage);
        const std::string preferences = FileBytes(scene_->PreferenceFile());
        for (const std::string& secret : secrets) EXPECT_THAT(preferences, Not(HasSubstr(secret)));
        for (const engine::LogLine& line : scene_->harness.Log().Lines()) {
            for (const std::string& secret : secrets) EXPECT_THAT(line.message, Not(HasSubstr(secret)));
            // The e-mail is tested only against the log, where it would reveal that a body was
            // written out; it is not part of the secrets checked in the preference file.
            EXPECT_THAT(line.message, Not(HasSubstr(kEmail))) << "no request or answer body";
        }
    };

    LogInThroughTheForm();
    ASSERT_TRUE(scene_->RunUntil([&] { return !PanelShown(); }));
    expectNoSecret("after the login");

    bool found = false;
    // The handler writes to found, which is declared first and so outlives this connection.
    base::Event<const User&>::Connection connection =
        KestroManager::userServices()->onFindSuccessfull.Connect([&](const User&) { found = true; });
    KestroManager::userServices()->FindUser("u-1");
    ASSERT_TRUE(scene_->RunUntil([&] { return found; }));
    // Only the repeated request can carry the renewed token, so this shows that the new one was
    // taken over and not just received.
    EXPECT_EQ(server_.Requests().back().Header("Authorization"), "Bearer " + renewed);
    expectNoSecret("after the renewal");

    Panel().OpenCloseSessionPanel();
    scene_->harness.Host().RunFrame();
    scene_->TapOn(scene_->Shown("LogOut_M button"));
    expectNoSecret("after the logout");
    // An exact comparison, so any key left behind would fail here, even one that holds no secret.
    EXPECT_EQ(FileBytes(scene_->PreferenceFile()), "{}\n") << "nothing but what the login stored, and that is gone";
}

TEST_F(PanelLoginTest, TheLinksOpenTheBrandsPagesInTheBrowser) {
    Run();
    Panel().OpenLoginPanel();
    scene_->harness.Host().RunFrame();
    scene_->TapOn(scene_->Shown("Register_M button"));
    scene_->TapOn(scene_->Shown("Terms_M link"));
    scene_->TapOn(scene_->Shown("Privacy_M link"));
    // A std::string, so that the paths below can be appended with +.
    const std::string site = LoginPanelScene::kBrandSite;
    // Compares the complete list in order, so a link that opened twice or opened its neighbour's
    // page would fail. The terms and privacy links share one row, which makes this a check of each
    // half's own listener.
    EXPECT_THAT(scene_->openedLinks,
                ElementsAre(ElementsAre("xdg-open", site + "/" + LoginPanelScene::kRegistrationPage),
                            ElementsAre("xdg-open", site + "/terminosycondiciones"),
                            ElementsAre("xdg-open", site + "/privacidad")));
}

TEST_F(PanelLoginTest, WithoutNetworkTheNoConnectionNoticeShowsInsteadOfThePanel) {
    Run();
    // Replaced after the start, so only the opening of the panel meets the missing network.
    engine::Network::SetProbe([] { return engine::NetworkReachability::NotReachable; });
    Panel().OpenLoginPanel();
    scene_->harness.Host().RunFrame();
    // The notice has to be visible while the panel is not, which works because it is not a child
    // of the panel.
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(Panel().NoConnectionPopup->IsActiveSelf());
    scene_->TapOn(scene_->Shown("Accept_M button"));
    EXPECT_FALSE(Panel().NoConnectionPopup->IsActiveSelf());
}

TEST_F(PanelLoginTest, TheLoginButtonDoesNothingWithAnEmptyFieldAndShowsTheNoticeWithoutNetwork) {
    Run();
    LogInThroughTheForm(kEmail, "");
    // Gives a request sent by mistake time to reach the server before the list is checked; without
    // it the check could pass too early.
    scene_->harness.RunFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_TRUE(SubPanelShown(SubPanel::Login));

    engine::Network::SetProbe([] { return engine::NetworkReachability::NotReachable; });
    // Only the password is typed, since the e-mail from the first attempt is still in its field.
    // With both filled, the missing network is the only thing left to stop the login.
    scene_->TypeInto(*Panel().login_PasswordInputField, kPassword);
    scene_->TapOn(scene_->Shown("LogIn_M button"));
    EXPECT_TRUE(Panel().NoConnectionPopup->IsActiveSelf());
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(PanelLoginTest, TheButtonsOfLoginsThePlatformDoesNotOfferAreHidden) {
    Run();
    Panel().OpenLoginPanel();
    scene_->harness.Host().RunFrame();
    EXPECT_FALSE(Panel().FacebookLogInButton->IsActiveSelf()) << "the desktop has no social login";
    EXPECT_FALSE(Panel().AppleLogInButton->IsActiveSelf());

    engine::FakeSocialLoginSdk social;
    // A new start is needed because the card is laid out for the platform's logins when the panel
    // is built.
    Run({.social = &social});
    Panel().OpenLoginPanel();
    scene_->harness.Host().RunFrame();
    EXPECT_TRUE(Panel().FacebookLogInButton->IsActiveSelf());
    EXPECT_FALSE(Panel().AppleLogInButton->IsActiveSelf()) << "always hidden";
    // The scene holds a pointer to social, a local that ends with this test, while the fixture
    // would destroy the scene only later. Resetting it here keeps that order right.
    scene_.reset();
}

} // namespace
} // namespace online
