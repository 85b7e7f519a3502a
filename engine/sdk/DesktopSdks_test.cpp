#include "engine/sdk/IdleAdsSdk.h"
#include "engine/sdk/UnavailableAppleSignIn.h"
#include "engine/sdk/UnavailableHostedAuthentication.h"
#include "engine/sdk/UnavailableSocialLoginSdk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(DesktopSdks, TheSocialLoginReportsItselfUnavailableAndAnswersEveryRequestWithAnError) {
    UnavailableSocialLoginSdk social;
    EXPECT_FALSE(social.IsAvailable());
    bool initialised = false;
    // The visibility callback may be null because Init ignores it.
    social.Init([&] { initialised = true; }, nullptr);
    EXPECT_TRUE(initialised && social.IsInitialized());

    std::vector<std::string> errors;
    social.LogInWithReadPermissions({"email"}, [&](const SocialLoginResult& result) {
        errors.push_back(result.error);
        EXPECT_TRUE(result.accessToken.empty());
    });
    social.RefreshCurrentAccessToken([&](const SocialLoginResult& result) { errors.push_back(result.error); });
    social.GraphGet("me?fields=id,name,email",
                    [&](const SocialGraphAnswer& answer) { errors.push_back(answer.error); });

    // One error for each of the login, the refresh and the query, all collected without any update
    // call in between.
    EXPECT_EQ(errors, std::vector<std::string>(3, UnavailableSocialLoginSdk::kError));
    EXPECT_FALSE(social.IsLoggedIn());
}

TEST(DesktopSdks, TheAppleSignInIsUnsupportedAndAnswersALoginWithAnErrorAtTheNextUpdate) {
    UnavailableAppleSignIn apple;
    EXPECT_FALSE(apple.IsSupported());
    std::vector<std::string> domains;
    // Only the nonce is set; the other request fields keep their defaults.
    apple.LoginWithAppleId(
        {.nonce = "n"}, [](const AppleSignInCredential&) { ADD_FAILURE() << "no credential on the desktop"; },
        [&](const AppleSignInError& error) { domains.push_back(error.domain); });
    EXPECT_TRUE(domains.empty()) << "answers wait for the frame's update";

    // The second Update must deliver nothing: the list compared below has a single entry, so a
    // repeated answer would fail the test.
    apple.Update();
    apple.Update();
    EXPECT_EQ(domains, std::vector<std::string>{UnavailableAppleSignIn::kDomain});
}

TEST(DesktopSdks, TheHostedAuthenticationIsUnavailableAndFailsSignInsAndTokens) {
    UnavailableHostedAuthentication hosted;
    EXPECT_FALSE(hosted.IsAvailable());
    std::optional<HostedSignInResult> signIn;
    hosted.SignInWithAppleCredential("id-token", "raw", "code", [&](HostedSignInResult result) { signIn = result; });
    // Stops the test here if no answer came, since the lines below dereference the optional.
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->outcome, HostedSignInOutcome::Failed);
    EXPECT_EQ(signIn->error, UnavailableHostedAuthentication::kError);

    // A separate flag is needed because a missing token alone would look the same as a callback
    // that never ran.
    bool answered = false;
    hosted.GetIdToken("uid", true, [&](std::optional<std::string> token) {
        answered = true;
        EXPECT_FALSE(token);
    });
    EXPECT_TRUE(answered);
}

} // namespace
} // namespace engine
