#pragma once
// The desktop's social-network SDK: there is none. It reports itself
// unavailable; asked anyway, it initialises and answers every login,
// refresh and query at once with an error, and never has a session.

#include "engine/sdk/SocialLoginSdk.h"

namespace engine {

class UnavailableSocialLoginSdk : public SocialLoginSdk {
public:
    static constexpr const char* kError = "The social network login is not available on this platform";

    bool IsAvailable() const override { return false; }
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) override;
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onResult) override;
    void RefreshCurrentAccessToken(LoginCallback onResult) override;
    void GraphGet(const std::string& query, GraphCallback onAnswer) override;
    void LogOut() override {}

private:
    bool initialized_ = false;
};

} // namespace engine
