#pragma once
// A social-network SDK for tests: available, with a session that the test
// opens or closes, scripted answers to the login, the token refresh and each
// graph query, all given at once, and a record of what was asked.

#include "engine/sdk/SocialLoginSdk.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class FakeSocialLoginSdk : public SocialLoginSdk {
public:
    bool IsAvailable() const override { return true; }
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) override;
    bool IsLoggedIn() const override { return loggedIn; }
    // Answers loginResult; a result with a token and no error opens the session.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onResult) override;
    void RefreshCurrentAccessToken(LoginCallback onResult) override;
    // Answers graphAnswers[query], or an error for a query without one.
    void GraphGet(const std::string& query, GraphCallback onAnswer) override;
    void LogOut() override;

    bool initialized = false;
    bool loggedIn = false;
    SocialLoginResult loginResult{};
    SocialLoginResult refreshResult{};
    std::map<std::string, SocialGraphAnswer> graphAnswers{};

    std::vector<std::vector<std::string>> permissionsAsked{};
    std::vector<std::string> queries{};
    int refreshes = 0;
    int logOuts = 0;
};

} // namespace engine
