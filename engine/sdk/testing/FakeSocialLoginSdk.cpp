/*
 * Requests are noted in public members and answered before the call returns, so a test sets the
 * answers first and reads the record straight afterwards.
 */
#include "engine/sdk/testing/FakeSocialLoginSdk.h"

namespace engine {

void FakeSocialLoginSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    initialized = true;
    if (onInitComplete) onInitComplete();
}

void FakeSocialLoginSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onResult) {
    permissionsAsked.push_back(permissions);
    // The session opens before the callback runs, so a callback that asks IsLoggedIn already sees
    // it. A failed login leaves an earlier session open.
    if (loginResult.error.empty() && !loginResult.accessToken.empty()) loggedIn = true;
    onResult(loginResult);
}

void FakeSocialLoginSdk::RefreshCurrentAccessToken(LoginCallback onResult) {
    ++refreshes;
    onResult(refreshResult);
}

void FakeSocialLoginSdk::GraphGet(const std::string& query, GraphCallback onAnswer) {
    queries.push_back(query);
    const auto found = graphAnswers.find(query);
    onAnswer(found != graphAnswers.end() ? found->second : SocialGraphAnswer{.error = "no answer scripted"});
}

void FakeSocialLoginSdk::LogOut() {
    ++logOuts;
    loggedIn = false;
}

} // namespace engine
